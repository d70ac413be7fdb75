# Run by `cmake --install`: writes the desktop entry with the installed program's path, quoted
# as a desktop entry's Exec key wants it, and refreshes the desktop's caches when installing
# straight into the prefix.
if(IS_ABSOLUTE "${MORVANE_BINDIR}")
  set(program "${MORVANE_BINDIR}/morvane")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${MORVANE_BINDIR}/morvane")
endif()
if(IS_ABSOLUTE "${MORVANE_DATADIR}")
  set(datadir "${MORVANE_DATADIR}")
else()
  set(datadir "${CMAKE_INSTALL_PREFIX}/${MORVANE_DATADIR}")
endif()

# Quoted only when it must be, since some launchers read a plain path but not a quoted one:
# inside double quotes the characters " ` $ \ take a backslash. Then the whole value is a
# desktop-entry string, whose own escaping doubles every backslash, and "%" is written "%%".
set(exec "${program}")
if(exec MATCHES "[ \"'<>~|&;$*?#()`\\]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

file(READ "${MORVANE_DESKTOP_TEMPLATE}" entry)
string(REPLACE "@MORVANE_EXEC@" "${exec}" entry "${entry}")
set(target "$ENV{DESTDIR}${datadir}/applications/morvane.desktop")
message(STATUS "Installing: ${target}")
get_filename_component(folder "${target}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${target}" "${entry}")

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(MORVANE_UPDATE_MIME update-mime-database)
  find_program(MORVANE_UPDATE_DESKTOP update-desktop-database)
  if(MORVANE_UPDATE_MIME)
    execute_process(COMMAND "${MORVANE_UPDATE_MIME}" "${datadir}/mime" RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(MORVANE_UPDATE_DESKTOP)
    execute_process(COMMAND "${MORVANE_UPDATE_DESKTOP}" "${datadir}/applications" RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  endif()
endif()
