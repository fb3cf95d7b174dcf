# `cmake --install --prefix DIR` into an empty directory gives a game that starts from there and
# finds its data, with a desktop entry and metadata that validate.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/prefix ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
set(P ${WORK}/prefix)
foreach(f bin/velantrix bin/velantrix-sim share/velantrix/fontw8s.ega share/velantrix/worldma2.squ
          share/applications/org.velantrix.Velantrix.desktop share/metainfo/org.velantrix.Velantrix.metainfo.xml
          share/man/man6/velantrix.6 share/icons/hicolor/32x32/apps/velantrix.png
          share/icons/hicolor/64x64/apps/velantrix.png share/icons/hicolor/128x128/apps/velantrix.png
          share/icons/hicolor/256x256/apps/velantrix.png)
  if(NOT EXISTS ${P}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The validators the desktops use, when this machine has them.
find_program(DESKTOP_VALIDATE desktop-file-validate)
find_program(APPSTREAM appstreamcli)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${P}/share/applications/org.velantrix.Velantrix.desktop
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
  endif()
else()
  message(STATUS "desktop-file-validate not found: the desktop entry is not validated")
endif()
if(APPSTREAM)
  execute_process(COMMAND ${APPSTREAM} validate --no-net ${P}/share/metainfo/org.velantrix.Velantrix.metainfo.xml
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}${err}")
  endif()
else()
  message(STATUS "appstreamcli not found: the metadata is not validated")
endif()

# The installed game, started from a directory holding nothing, finds its pictures and fonts in
# its own data directory: no file is reported missing and the map is drawn.
file(WRITE ${WORK}/elsewhere/play.txt "shot title\nkey 3\nenter\nenter\nenter\nkey space\nwait 30\nshot map\n")
execute_process(COMMAND ${P}/bin/velantrix --headless --script play.txt --shots shots --seed 5
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "the installed game: status ${status}, ${err}")
endif()
file(SIZE ${WORK}/elsewhere/shots/map.png map_size)
if(map_size LESS 8000)
  message(FATAL_ERROR "the installed game's map is ${map_size} bytes: no picture")
endif()

# The desktop entry's command starts that game with its saves in $XDG_DATA_HOME/velantrix, made
# when missing (without a display the game then says so and stops with status 1).
file(STRINGS ${P}/share/applications/org.velantrix.Velantrix.desktop exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Exec=sh -c \"(.*)\"$" "\\1" command "${exec_line}")
string(REPLACE "\\\\" "\\" command "${command}")   # the string escape of desktop entries
string(REPLACE "\\\"" "\"" command "${command}")   # then the quoting of arguments
string(REPLACE "\\$" "$" command "${command}")
if(NOT command MATCHES "^exec ${P}/bin/velantrix --save-dir ")
  message(FATAL_ERROR "the desktop entry runs \"${command}\"")
endif()
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=${WORK}/xdg
                        sh -c "${command}"
                RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 30)
if(NOT IS_DIRECTORY ${WORK}/xdg/velantrix)
  message(FATAL_ERROR "the desktop entry's command made no ${WORK}/xdg/velantrix (${status}: ${err})")
endif()
if(NOT status EQUAL 1 OR NOT err MATCHES "display")
  message(FATAL_ERROR "without a display: status ${status}, ${err}")
endif()
