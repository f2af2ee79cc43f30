# Runs one scenario headless with a fresh data folder and a trace; when NAME.expect exists, each of
# its lines must appear, in order, as substrings of successive trace lines.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${APP} --headless --seed 1 --clock 2026-12-26T09:00:00Z --script ${SCRIPT}
          --data-dir ${WORK}/data --trace ${WORK}/trace.jsonl
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenario failed (${status}):\n${out}${err}")
endif()
if(EXISTS ${CHECK})
  execute_process(COMMAND ${TRACE_CHECK} ${WORK}/trace.jsonl ${CHECK} RESULT_VARIABLE check ERROR_VARIABLE why)
  if(NOT check EQUAL 0)
    message(FATAL_ERROR "${why}(trace in ${WORK}/trace.jsonl)")
  endif()
endif()
