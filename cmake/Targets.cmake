# The precompiled header is built by hand: CMake's own embeds the build folder's path, which would
# keep ccache from sharing objects between checkouts.
set(DORVENT_PCH_SOURCE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
set(DORVENT_PCH ${PROJECT_BINARY_DIR}/precompiled.h.pch)
get_directory_property(pch_options COMPILE_OPTIONS)
get_directory_property(pch_definitions COMPILE_DEFINITIONS)
list(TRANSFORM pch_definitions PREPEND -D)
separate_arguments(pch_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}")
if(CMAKE_CXX_COMPILER_TARGET)
  list(APPEND pch_flags --target=${CMAKE_CXX_COMPILER_TARGET} --sysroot=${CMAKE_SYSROOT})
endif()
add_custom_command(
  OUTPUT ${DORVENT_PCH} ${DORVENT_PCH}.sum
  COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${pch_flags} ${pch_options} ${pch_definitions}
          -DFMT_SHARED -fpch-instantiate-templates -MD -MF ${DORVENT_PCH}.d
          -x c++-header ${DORVENT_PCH_SOURCE} -o ${DORVENT_PCH}
  COMMAND ${CMAKE_COMMAND} -E copy ${DORVENT_PCH_SOURCE} ${DORVENT_PCH}.sum
  DEPENDS ${DORVENT_PCH_SOURCE}
  DEPFILE ${DORVENT_PCH}.d
  COMMENT "Precompiling library headers")
add_custom_target(dorvent_precompiled DEPENDS ${DORVENT_PCH})

# Gives a target every .cpp under a folder, except a main.cpp.
function(dorvent_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_compile_options(${target} PRIVATE -include-pch ${DORVENT_PCH})
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${DORVENT_PCH})
  add_dependencies(${target} dorvent_precompiled)
endfunction()

# Makes src/NAME a library on top of the layer declared before it. USES lists the third-party
# libraries that it keeps to itself.
function(dorvent_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(sources)
    add_library(dorvent_${name} STATIC)
    dorvent_sources(dorvent_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(dorvent_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(dorvent_${name}
      PUBLIC ${DORVENT_TOP_LAYER} fmt::fmt glm::glm
      PRIVATE ${layer_USES})
    set(DORVENT_TOP_LAYER dorvent_${name} PARENT_SCOPE)
  else()
    add_library(dorvent_${name} INTERFACE)
    target_link_libraries(dorvent_${name} INTERFACE ${DORVENT_TOP_LAYER})
  endif()
endfunction()
