# Run by CTest before it runs the tests: one test per gtest suite of a test program, listed from the program
# itself and cached next to it until the program is rebuilt.
# In: GF_PROGRAM, GF_NAME, GF_SUITES_FILE, GF_WORKING_DIRECTORY, GF_TIMEOUT, GF_ENVIRONMENT, GF_LABELS, GF_COST.

function(gf_write_suite_tests)
  execute_process(COMMAND "${GF_PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${GF_WORKING_DIRECTORY}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  set(suites "")
  if(result EQUAL 0)
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      # Suite lines start in the first column and end at the dot (a parameter comment may follow).
      if(line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        if(NOT suite MATCHES "^(.*/)?DISABLED_")
          list(APPEND suites "${suite}")
        endif()
      endif()
    endforeach()
  endif()

  set(content "")
  set(properties "")
  if(GF_LABELS)
    set(properties " LABELS [==[${GF_LABELS}]==]")
  endif()
  if(GF_COST)
    string(APPEND properties " COST ${GF_COST}")
  endif()
  if(NOT suites)
    # A program that cannot list its tests still shows up, as one failing test with its own output.
    string(APPEND content "add_test([==[${GF_NAME}]==] [==[${GF_PROGRAM}]==])\n")
    string(APPEND content "set_tests_properties([==[${GF_NAME}]==] PROPERTIES WORKING_DIRECTORY "
                          "[==[${GF_WORKING_DIRECTORY}]==] TIMEOUT ${GF_TIMEOUT} "
                          "ENVIRONMENT [==[${GF_ENVIRONMENT}]==]${properties})\n")
  endif()
  foreach(suite IN LISTS suites)
    set(test "${GF_NAME}.${suite}")
    string(APPEND content "add_test([==[${test}]==] [==[${GF_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
    string(APPEND content "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY "
                          "[==[${GF_WORKING_DIRECTORY}]==] TIMEOUT ${GF_TIMEOUT} "
                          "ENVIRONMENT [==[${GF_ENVIRONMENT}]==]${properties})\n")
  endforeach()
  # Only a listing is kept; after a failure the next run asks again.
  if(suites)
    file(WRITE "${GF_SUITES_FILE}" "${content}")
    file(REMOVE "${GF_SUITES_FILE}.failed")
  else()
    file(REMOVE "${GF_SUITES_FILE}")
    file(WRITE "${GF_SUITES_FILE}.failed" "${content}")
  endif()
endfunction()

# The including file changes with the program's settings (its labels).
if(NOT EXISTS "${GF_SUITES_FILE}" OR "${GF_PROGRAM}" IS_NEWER_THAN "${GF_SUITES_FILE}"
   OR "${CMAKE_PARENT_LIST_FILE}" IS_NEWER_THAN "${GF_SUITES_FILE}")
  gf_write_suite_tests()
endif()
if(EXISTS "${GF_SUITES_FILE}")
  include("${GF_SUITES_FILE}")
else()
  include("${GF_SUITES_FILE}.failed")
endif()
