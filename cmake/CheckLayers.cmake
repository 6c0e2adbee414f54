# The layering of the source tree, checked on every build (and by hand with
#   cmake -DROOT=<source dir> -P cmake/CheckLayers.cmake
# ). It prints one line per fault and fails when there is any.
#
# Which layer may include which:
#   platform/                                       platform/ only: it knows nothing of the game
#   core/ enemies/ bosses/ meta/ ads/ tutorial/     platform/ and the game itself
#   content/                                        platform/, the game and content/
#   app/                                            platform/, the game, content/ and app/
# tests/ and bench/ may include anything; headers outside these directories
# (the standard library, Box2D, GoogleTest...) are not the check's business.
#
# Game code also keeps its state the one way the game keeps it: a class's
# mutable statics live in its ProcessStatics aggregate (core/ProcessState.h),
# and names are constants, never a Name cached in a function-local static.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source dir> -P CheckLayers.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(game_dirs core enemies bosses meta ads tutorial)
set(project_dirs platform ${game_dirs} content app tests bench)

set(may_use_platform platform)
set(may_use_game platform ${game_dirs})
set(may_use_content ${may_use_game} content)
set(may_use_app ${may_use_content} app)

set(faults "")

foreach(dir platform ${game_dirs} content app)
  if(dir STREQUAL "platform")
    set(allowed ${may_use_platform})
  elseif(dir IN_LIST game_dirs)
    set(allowed ${may_use_game})
  elseif(dir STREQUAL "content")
    set(allowed ${may_use_content})
  else()
    set(allowed ${may_use_app})
  endif()

  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    # One list element per line: the characters CMake's lists treat
    # specially go first; none of them matters to the checks.
    file(READ "${file}" text)
    string(REPLACE ";" "" text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\\" "/" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")

    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line MATCHES "^#[ \t]*include[ \t]*[\"<]([A-Za-z_]+)/")
        set(target "${CMAKE_MATCH_1}")
        if(target IN_LIST project_dirs AND NOT target IN_LIST allowed)
          list(APPEND faults "${shown}: ${dir}/ may not include ${target}/: ${line}")
        endif()
      elseif(dir IN_LIST game_dirs AND NOT line MATCHES "^//")
        # Functions and constants are not state.
        if(line MATCHES "(inline[ \t]+static|static[ \t]+inline)[ \t]" AND NOT line MATCHES "ProcessStatics<"
           AND NOT line MATCHES "constexpr" AND NOT line MATCHES "\\(")
          list(APPEND faults "${shown}: a mutable static outside the class's ProcessStatics: ${line}")
        endif()
        if(line MATCHES "static[ \t]+(const[ \t]+)?(platform::)?Name[ \t]")
          list(APPEND faults "${shown}: a Name cached in a static (use a constant, e.g. kTags): ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "layering: ${count} fault(s); cmake/CheckLayers.cmake says what each layer may use")
endif()
