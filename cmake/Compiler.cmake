if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR
    "Dorvent needs Clang 19: GCC 12 destroys temporaries inside co_await twice. "
    "Unset CXX, remove the build folder and run scripts/play.")
endif()

option(DORVENT_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  -ffp-contract=off  # The same seed and taps give the same game on every processor.
  -gline-tables-only -fdebug-compilation-dir=.
  # With the linker's options below, code that nothing calls, and identical copies, are left out.
  -ffunction-sections -fdata-sections)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
# Libraries that nothing calls, such as Bullet's soft bodies, would be loaded with every program.
add_link_options(-fuse-ld=lld-19 LINKER:--as-needed LINKER:--gc-sections LINKER:--icf=safe)

if(DORVENT_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are made relative and the precompiled header is known by its checksum file, so that
  # checkouts in different folders share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
