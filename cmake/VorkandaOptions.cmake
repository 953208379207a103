# Compiler settings shared by every Vorkanda target, through one interface target so that
# a parent project adding this checkout keeps its own global flags.
add_library(vorkanda_options INTERFACE)
target_compile_features(vorkanda_options INTERFACE cxx_std_20)
target_compile_options(vorkanda_options INTERFACE -Wall -Wextra)
target_compile_definitions(vorkanda_options INTERFACE
  QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER QT_NO_CAST_FROM_BYTEARRAY)
if(VK_SANITIZE)
  target_compile_options(vorkanda_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vorkanda_options INTERFACE -fsanitize=address,undefined)
endif()

# A sanitizer build is made to run the tests, whose failures need the file and line of each frame
# of a stack but seldom a debugger's view of the variables: its debugging information is the line
# tables only (-g1), compressed where the compiler and the linker can, and its relocations are
# packed, which keeps the test build gigabytes smaller. A build type without debugging
# information gets none.
option(VK_COMPACT_BUILD
  "Line tables only as debugging information, compressed, and packed relocations" ${VK_SANITIZE})
if(VK_COMPACT_BUILD)
  include(CheckCXXCompilerFlag)
  include(CheckLinkerFlag)
  set(vk_with_debug_info "$<CONFIG:Debug,RelWithDebInfo>")
  target_compile_options(vorkanda_options INTERFACE "$<${vk_with_debug_info}:-g1>")
  check_cxx_compiler_flag(-gz VK_COMPILER_COMPRESSES_DEBUG_INFO)
  check_linker_flag(CXX -gz VK_LINKER_COMPRESSES_DEBUG_INFO)
  if(VK_COMPILER_COMPRESSES_DEBUG_INFO AND VK_LINKER_COMPRESSES_DEBUG_INFO)
    target_compile_options(vorkanda_options INTERFACE "$<${vk_with_debug_info}:-gz>")
    target_link_options(vorkanda_options INTERFACE "$<${vk_with_debug_info}:-gz>")
  endif()
  # The sanitizers' static data holds hundreds of thousands of addresses, each relocated at load.
  check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VK_LINKER_PACKS_RELOCATIONS)
  if(VK_LINKER_PACKS_RELOCATIONS)
    target_link_options(vorkanda_options INTERFACE "LINKER:-z,pack-relative-relocs")
  endif()
endif()

# The test and benchmark programs are many: linking each to its own copy of the core (with
# debugging information and sanitizers, hundreds of megabytes each) costs minutes and gigabytes,
# so their builds make the core a shared library that every program loads. The program keeps
# it static.
option(VK_SHARED_CORE "Build the core library as a shared library" OFF)
# A shared core is compiled as the program's static one is: a call between two of its own
# functions is bound at compile time, not through the symbol table, so that the benchmarks time
# the code the program runs. Nothing replaces a function of the core from outside it.
if(VK_SHARED_CORE)
  target_compile_options(vorkanda_options INTERFACE -fno-semantic-interposition)
endif()

# The same at link time, for a call from one source file of a shared library to a function of
# another: bound by the linker to the library's own function, where it would otherwise go through
# the procedure linkage table as a call the program never makes.
function(vk_bind_own_functions target)
  if(VK_SHARED_CORE)
    target_link_options(${target} PRIVATE "LINKER:-Bsymbolic-functions")
  endif()
endfunction()

# A unity build (CMAKE_UNITY_BUILD on the command line, as test.sh gives it) compiles the sources of
# each target in batches, one translation unit a batch: the headers are read and their templates
# made once a batch instead of once a source, which is most of what a sanitized build spends on a
# test source. A batch of sixteen sources keeps the build of the core and of each test program in
# a few dozen jobs, each under a gigabyte and a half of memory. A source whose file-local names
# clash with those of another is kept apart.
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()
# gcc lets a translation unit of more than 10,000 instructions grow by inlining by 40 % at most: a
# batch reaches that bound where none of its sources alone does, and then calls the small
# accessors of the headers (an arc's centre, a pool's block) that the program built source by
# source (./run.sh) inlines, so that a benchmark of a unity build measures slower code than the
# program's. An optimised batch is given the room of its sources (a debug build inlines nothing).
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  math(EXPR vk_unit_insns "10000 * ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:--param=large-unit-insns=${vk_unit_insns}>)
endif()

# Keeps the sources named, of the targets of the current folder, out of the batches of a unity
# build: their file-local names clash with those of a source beside them.
function(vk_keep_apart)
  if(NOT ARGN)
    return()
  endif()
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The Qt and standard headers that most sources include, compiled once per target instead of
# once per source file.
option(VK_PRECOMPILE_HEADERS "Precompile the common Qt and standard headers" ON)
set(vk_precompiled_headers
  <QByteArray> <QList> <QPointF> <QRect> <QString> <QStringList> <QPainter> <QWidget>
  <algorithm> <array> <cmath> <cstdint> <functional> <limits> <memory> <optional> <utility> <vector>)

# Gives a target the precompiled headers, with `extra` headers of its own first.
function(vk_precompile_headers target)
  if(VK_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN} ${vk_precompiled_headers})
  endif()
endfunction()

# Gives a target the precompiled headers made for `other`, a target compiled with the same
# options: one such file is some hundred megabytes, too much to make again for each program.
function(vk_reuse_precompiled_headers target other)
  if(VK_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${other})
  endif()
endfunction()
