set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Layout tables name only the fields they set. g++ 12 sees overlaps in plain std::string sums (-Wrestrict), a
# warning that clang, which the tidy build uses, does not know.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
                    -g1 -pipe)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-Wl,--as-needed)

# Only the engine has hot loops; everything else is built for compile time.
if(NIBBLETON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Shared libraries need position-independent code, and every target shares one set of precompiled headers.
  add_compile_options(-fPIC)
  add_library(keep_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_loaded.cpp)
  link_libraries($<TARGET_OBJECTS:keep_loaded>)
  set(OPTIMIZE_HOT -O1)
  set(OPTIMIZE_GAME -O0)
else()
  set(OPTIMIZE_HOT -O2)
  set(OPTIMIZE_GAME -O1)
endif()
set(OPTIMIZE_TESTS -O0)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# These settings let checkouts in different places share results, precompiled headers included. The cache's
# usual five gigabytes may not fit beside two builds on a small disk.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=2G ${CCACHE})
endif()
