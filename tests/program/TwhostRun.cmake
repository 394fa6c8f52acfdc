# Runs the host program on the bundled sample without labelling it, from the
# source folder (the labelling job that scripts/run.sh runs is checked by
# check_label_job.py):
#   twhost --prefs --document examples/catalogue/catalogue.json --save <file>
# (the application's preferences, the summary, the document's preferences)
# and checks its output against tests/fixtures/twhost/readme-run.txt (paths
# of the machine replaced by <source>, <plugins> and <work>; the ExternalFile line and
# the count of implementations, which grow with the plug-in, left out). Then
# opens the saved document and saves it again: the same summary, the same bytes.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/first ${WORK}/again ${WORK}/tmp)

function(run_twhost out_var)
  # The program's own temporary folders go into the work folder.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/tmp ${TWHOST} ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "twhost ${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Lines that do not depend on the machine, the summary from "Document" on.
function(stable_lines text out_all out_summary)
  string(REPLACE "${WORK}" "<work>" text "${text}")
  string(REPLACE "${SOURCE_DIR}" "<source>" text "${text}")
  string(REGEX REPLACE "ExternalFile: [^\n]*\n" "" text "${text}")
  string(REGEX REPLACE "plug-in\\(s\\) from [^\n]*" "plug-in(s) from <plugins>" text "${text}")
  string(REGEX REPLACE "(Tagwise [0-9.]+ \\(ID 0x[0-9A-F]+\\)): [0-9]+ implementations, [0-9]+ persistent"
         "\\1: <implementations>" text "${text}")
  set(${out_all} "${text}" PARENT_SCOPE)
  string(FIND "${text}" "Document " at)
  string(SUBSTRING "${text}" ${at} -1 summary)
  string(REGEX REPLACE "Saved [^\n]*\n" "" summary "${summary}")
  # The front document's preferences, which --prefs prints after the summary.
  string(FIND "${summary}" "Preferences of the front document" prefs_at)
  if(prefs_at GREATER -1)
    string(SUBSTRING "${summary}" 0 ${prefs_at} summary)
  endif()
  # A saved document is named after its file.
  string(REGEX REPLACE "^Document [^:]*:" "Document:" summary "${summary}")
  set(${out_summary} "${summary}" PARENT_SCOPE)
endfunction()

run_twhost(first --prefs --document examples/catalogue/catalogue.json --save ${WORK}/first/catalogue.twdoc)
stable_lines("${first}" first_all first_summary)
file(READ ${FIXTURES}/twhost/readme-run.txt expected)
if(NOT first_all STREQUAL expected)
  file(WRITE ${WORK}/readme-run.actual.txt "${first_all}")
  message(FATAL_ERROR "the output differs from ${FIXTURES}/twhost/readme-run.txt; see ${WORK}/readme-run.actual.txt")
endif()
if(NOT EXISTS ${WORK}/first/catalogue.twdoc)
  message(FATAL_ERROR "no saved document")
endif()

run_twhost(again --document ${WORK}/first/catalogue.twdoc --save ${WORK}/again/catalogue.twdoc)
stable_lines("${again}" again_all again_summary)
if(NOT again_summary STREQUAL first_summary)
  message(FATAL_ERROR "the saved document reopens differently:\n${again_summary}\nexpected:\n${first_summary}")
endif()
file(SHA256 ${WORK}/first/catalogue.twdoc first_hash)
file(SHA256 ${WORK}/again/catalogue.twdoc again_hash)
if(NOT first_hash STREQUAL again_hash)
  message(FATAL_ERROR "saving the reopened document gives other bytes")
endif()
