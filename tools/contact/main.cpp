/*
 * Reads a rig's name, a target path and options from the command line, draws the sheet and saves
 * it. Once the arguments are parsed, the exit code is 0 only if the picture was saved and no error
 * was journalled.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "contact/contact_sheet.h"

int main(int argc, char** argv) try {
  contact::Request request;
  std::string output;
  CLI::App options("Lays a baked rig's moves out as rows of frames.");
  options.add_option("rig", request.file, "Such as bone/jelly/gd_sg1")->required();
  options.add_option("picture", output, "The PNG file to write")->required();
  options.add_option("--moves", request.moves, "Only moves whose names hold one of these")->delimiter(',');
  options.add_option("--frames", request.frames, "Frames to a row")->check(CLI::Range(1, 48));
  options.add_option("--size", request.cellHeight, "A row's height in pixels")->check(CLI::Range(40, 1200));
  options.add_option("--hide", request.hidden, "Bones to hide")->delimiter(',');
  options.add_option("--skin", request.skins, "bone=skin,...")->delimiter(',');
  options.add_option("--tint", request.tints, "bone=rrggbb,...")->delimiter(',');
  CLI11_PARSE(options, argc, argv);

  // The root is the folder above the one that holds the program: /a/bin/contact gives /a. The path
  // /proc/self/exe exists on Linux.
  engine::Engine engine({.root = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path()});
  engine.files().setSearchPaths({"res/subModules/nibbleton/res", "res"});
  bool faulty = false;
  // Catches errors that are journalled without an exception; once set, the flag stays set.
  engine.journal().listen([&](std::string_view event, std::string_view) { faulty |= event == "error"; });
  // Saving comes before the flag is read, so an error journalled while saving counts too.
  return contact::drawSheet(engine, request).save(std::filesystem::absolute(output)) && !faulty ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
