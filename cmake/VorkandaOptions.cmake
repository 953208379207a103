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

# The test and benchmark programs are many: linking each to its own copy of the core (with
# debugging information and sanitizers, hundreds of megabytes each) costs minutes and gigabytes,
# so their builds make the core a shared library that every program loads. The program keeps
# it static.
option(VK_SHARED_CORE "Build the core library as a shared library" OFF)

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
