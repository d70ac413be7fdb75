# Build settings shared by every target of ours: warnings and, when asked, the sanitizers.
# Targets link it privately, so nothing is set for the whole directory tree.
add_library(morvane_options INTERFACE)
target_compile_options(morvane_options INTERFACE -Wall -Wextra)
if(MORVANE_SANITIZE)
  target_compile_options(morvane_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(morvane_options INTERFACE -fsanitize=address,undefined)
endif()

# Sources include headers by folder ("vcl/forms.h"). Each folder gets an include root of its
# own in the build tree that holds only a link to that folder, and a target sees the roots of
# the libraries it links: a header of a higher layer is simply not found.
function(morvane_include_root target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(REMOVE ${root}/${folder})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# A library per folder: static when it has sources, header-only otherwise.
function(morvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE morvane_options)
    morvane_include_root(${name} PUBLIC ${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    morvane_include_root(${name} INTERFACE ${name})
  endif()
endfunction()

# The form layouts and pictures are compiled into every executable that builds windows.
function(morvane_add_resources target)
  file(GLOB_RECURSE res_files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/resources/forms/*.dfm ${CMAKE_SOURCE_DIR}/resources/images/*
       ${CMAKE_SOURCE_DIR}/resources/desktop/*)
  qt_add_resources(${target} "morvane_resources_${target}"
    PREFIX "/"
    BASE ${CMAKE_SOURCE_DIR}/resources
    FILES ${res_files})
endfunction()
