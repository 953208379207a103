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

# Adds every source under a folder to a target; new files are picked up at the next build.
function(vk_add_sources target folder)
  file(GLOB_RECURSE vk_sources CONFIGURE_DEPENDS
    "${folder}/*.cpp" "${folder}/*.h")
  target_sources(${target} PRIVATE ${vk_sources})
endfunction()
