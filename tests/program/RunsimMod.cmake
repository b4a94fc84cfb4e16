# Whole runs with a mod's new level-1 fighter among the rest: runsim mod=ID --mods FOLDER
# loads it as the game does, its runs meet it (a row of its own under "By fighter") and
# end won or lost without a script error.
# Run with -DPROGRAM=<runsim> -DMODS=<mods folder> -DREPORT=<file>.
get_filename_component(folder "${REPORT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${PROGRAM}" --character Warrior --episode 1 --seed 1 --runs 3
  --report "${REPORT}" mod=rm_fighter --mods "${MODS}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
if(NOT code EQUAL 0 OR "${out}${err}" MATCHES "Cannot find|MODKIT (ERROR|WARNING)")
  message(FATAL_ERROR "runsim mod=rm_fighter: exit ${code}\n${out}${err}")
endif()
file(READ "${REPORT}" report)
string(FIND "${report}" "## By fighter" at)
string(SUBSTRING "${report}" ${at} -1 fighters)
if(NOT fighters MATCHES "\n\\| Mud Toad \\| [1-9]")
  message(FATAL_ERROR "runsim mod=rm_fighter: no fight with the mod's Mud Toad:\n${out}\n${report}")
endif()
