# A library per folder: static when it has sources, header-only otherwise.
function(morvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The form layouts and pictures are compiled into every executable that builds windows.
function(morvane_add_resources target)
  file(GLOB_RECURSE res_files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/resources/forms/*.dfm ${CMAKE_SOURCE_DIR}/resources/images/*)
  qt_add_resources(${target} "morvane_resources_${target}"
    PREFIX "/"
    BASE ${CMAKE_SOURCE_DIR}/resources
    FILES ${res_files})
endfunction()
