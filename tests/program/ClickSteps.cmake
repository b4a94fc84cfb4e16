# Steps of an input file, gathered in the caller's variable steps, and the checks of a run's
# shots and exit report.
# click(<frame> <x> <y>): a move, a press two frames later and the release six after it.
function(click frame x y)
  math(EXPR down "${frame} + 2")
  math(EXPR up "${frame} + 8")
  set(steps "${steps}${frame} move ${x} ${y}\n${down} down ${x} ${y}\n${up} up ${x} ${y}\n"
    PARENT_SCOPE)
endfunction()
# shot(<frame> <file name>): a screenshot into the folder of the caller's variable taken.
function(shot frame name)
  set(steps "${steps}${frame} shot ${taken}/${name}\n" PARENT_SCOPE)
endfunction()
# probe(<shot> <what> <check>...): the shot of the folder taken has the pixels of pngprobe's
# checks (the caller's PROBE), else a problem naming what it should show.
function(probe shot what)
  execute_process(COMMAND "${PROBE}" "${taken}/${shot}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0)
    set(problems "${problems}${shot} does not show ${what}: ${out}\n" PARENT_SCOPE)
  endif()
endfunction()
# check_report(<written> <expected>): the --report text as committed, else a problem.
function(check_report written expected)
  file(READ "${expected}" want)
  set(got "")
  if(EXISTS "${written}")
    file(READ "${written}" got)
  endif()
  if(NOT got STREQUAL want)
    set(problems "${problems}the report differs from ${expected}:\n${got}\n" PARENT_SCOPE)
  endif()
endfunction()
