# Project-wide compile settings and the helper that turns a folder into a library target.

set(TRUCK_COMPILE_OPTIONS -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual)
if(TRUCK_WARNINGS_AS_ERRORS)
  list(APPEND TRUCK_COMPILE_OPTIONS -Werror)
endif()
# GCC 12 at -O3 (Release) reports std::string's own inlined appends as overlapping copies, a known
# false positive of GCC 12's -Wrestrict: that one warning is left out there, for that compiler and
# build type only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND TRUCK_COMPILE_OPTIONS $<$<CONFIG:Release>:-Wno-restrict>)
endif()
# Physics and gameplay must repeat bit for bit: no fused multiply-add contraction, no fast math.
list(APPEND TRUCK_COMPILE_OPTIONS -ffp-contract=off)

# Debug information, compressed: the test programs each carry the whole game, and uncompressed their
# debug sections fill gigabytes per build folder. gdb and the sanitizers' reports read them as before.
option(TRUCK_COMPRESS_DEBUG "Compress the debug sections of objects and programs" ON)
if(TRUCK_COMPRESS_DEBUG)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -gz TRUCK_LINKER_GZ)
  if(TRUCK_LINKER_GZ)
    add_compile_options(-gz)
    add_link_options(-gz)
  endif()
endif()

if(TRUCK_SANITIZE)
  add_compile_options(-fsanitize=${TRUCK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${TRUCK_SANITIZE})
endif()

# game_library(NAME DIR folder PUBLIC_DEPS ... PRIVATE_DEPS ...): every .cpp in the folder builds the library; a folder
# without sources yet gives a header-only (interface) target so dependents can already link it. The folder's headers
# are listed too, so the build knows which target each header belongs to (scripts/check-layering.sh reads that).
function(game_library name)
  cmake_parse_arguments(ARG "" "DIR" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.h")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${TRUCK_COMPILE_OPTIONS})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS})
  endif()
endfunction()

# game_executable(NAME SOURCES ... DEPS ...)
function(game_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TRUCK_COMPILE_OPTIONS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
