# cmake -DROOT=<source dir> -P CheckLayering.cmake
# The core and the application state draw nothing and know no screen: no file under them may
# include a header of the app's views, the visual system or the widget program (nor the core one
# of the state above it).
set(rules
  "QuorlinMacCore|QuorlinMacState/|QuorlinMac/|Shared/|QuorlinMacWidgets/"
  "QuorlinMacState|QuorlinMac/|Shared/|QuorlinMacWidgets/")
set(violations "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  list(JOIN parts "|" forbidden)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${forbidden})")
    foreach(line IN LISTS includes)
      file(RELATIVE_PATH name "${ROOT}" "${file}")
      string(STRIP "${line}" line)
      list(APPEND violations "${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Files below a GUI-free library include view headers:\n  ${text}")
endif()
message(STATUS "Layering: the core and the application state include no view header")
