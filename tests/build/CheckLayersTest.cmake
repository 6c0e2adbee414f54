# The layering check against small trees, one case each: a wrong include (or
# a static kept outside the pattern) must fail it, a right one must pass.
#   cmake -DCHECK=<cmake/CheckLayers.cmake> -DWORK=<scratch dir> -P CheckLayersTest.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED CHECK OR NOT DEFINED WORK)
  message(FATAL_ERROR "usage: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<dir> -P CheckLayersTest.cmake")
endif()

set(failures 0)

# expect: PASS or FAIL. file: the one file of the tree, beside a harmless
# platform/ header. text: its contents.
function(layer_case name expect file text)
  set(tree "${WORK}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/platform/Behaviour.h" "#pragma once\n#include <vector>\n")
  file(WRITE "${tree}/${file}" "${text}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    set(got PASS)
  else()
    set(got FAIL)
  endif()
  if(NOT got STREQUAL expect)
    message("case ${name}: expected ${expect}, got ${got}\n${out}${err}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

layer_case(platform_includes_game FAIL platform/Engine.cpp "#include \"core/stage/LevelGenerator.h\"\n")
layer_case(platform_includes_content FAIL platform/Engine.h "#include \"content/Content.h\"\n")
layer_case(core_includes_content FAIL core/plane/TovikPlane.cpp "#include \"content/plane/Plane.h\"\n")
layer_case(enemies_include_app FAIL enemies/Enemy.cpp "#include \"app/Simulation.h\"\n")
layer_case(bosses_include_tests FAIL bosses/Boss.cpp "#  include \"tests/core/PlaneStage.h\"\n")
layer_case(content_includes_app FAIL content/Content.cpp "#include \"app/RunReport.h\"\n")
layer_case(a_static_outside_the_aggregate FAIL core/stage/GameManager.h "class G {\n    inline static bool canMove = false;\n};\n")
layer_case(a_cached_name FAIL enemies/Enemy.cpp "void F() {\n    static const platform::Name laser{\"Laser\"};\n}\n")

layer_case(platform_includes_platform PASS platform/Engine.cpp "#include \"platform/Behaviour.h\"\n#include <box2d/box2d.h>\n")
layer_case(game_includes_game_and_platform PASS meta/Shop.cpp
           "#include \"core/plane/TovikPlane.h\"\n#include \"enemies/Enemy.h\"\n#include \"platform/Behaviour.h\"\n")
layer_case(content_includes_game PASS content/plane/Plane.cpp "#include \"core/plane/TovikPlane.h\"\n")
layer_case(app_includes_content PASS app/Simulation.cpp "#include \"content/Content.h\"\n#include \"core/ProcessState.h\"\n")
layer_case(tests_include_anything PASS tests/app/SimTest.cpp "#include \"app/Simulation.h\"\n")
layer_case(statics_in_the_aggregate PASS core/weapons/Bullet.h
           "class B {\n    inline static ProcessStatics<BulletStatics> statics_{\"Bullet\"};\n    static constexpr int& speed = statics_.values.speed;\n};\n")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering case(s) went the wrong way")
endif()
