# One static library per source folder; sources are picked up by glob so adding a class needs no edit here.
set(TR_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# tr_add_library(shell/screens PUBLIC_DEPS tr_shell) makes tr_shell_screens; EXCLUDE names subfolders that
# are targets of their own; PRIVATE_DEPS are libraries only this folder's sources see.
function(tr_add_library folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${folder}/${excluded}/")
  endforeach()
  string(REPLACE "/" "_" name ${folder})
  set(target tr_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${target} PRIVATE ${TR_WARNINGS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS})
  endif()
endfunction()
