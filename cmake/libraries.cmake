find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# A player's build (./play) has no test tools; then there are no tests.
find_package(GTest)
# The installed library's CMake package asks for the same.
set(RUNTIME_MODULES sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2 egl box2d pugixml spdlog fmt zlib fontconfig)
pkg_check_modules(RUNTIME REQUIRED IMPORTED_TARGET ${RUNTIME_MODULES})

# Every target compiles with the same flags, which is what lets them share precompiled headers.
add_compile_definitions(BOOST_STACKTRACE_LINK GTEST_HAS_PTHREAD=1)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests)
link_libraries(PkgConfig::RUNTIME boost_stacktrace_backtrace Threads::Threads ${CMAKE_DL_LIBS})
