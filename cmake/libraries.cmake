find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(RUNTIME REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2 egl box2d pugixml spdlog fmt zlib)

# Every target compiles with the same flags, which is what lets them share precompiled headers.
add_compile_definitions(BOOST_STACKTRACE_LINK GTEST_HAS_PTHREAD=1)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests)
link_libraries(PkgConfig::RUNTIME boost_stacktrace_backtrace Threads::Threads ${CMAKE_DL_LIBS})
