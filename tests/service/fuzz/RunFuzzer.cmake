# Configures and builds the fuzz target in its own clang build, then runs it for a bounded number
# of inputs over the seed corpus. New inputs it finds go to the build folder, never to the corpus
# kept with the sources.
#   cmake -DSOURCE=<project> -DBUILD=<folder> -DCXX=<clang++> -DC=<clang> -DGENERATOR=<generator>
#         -DRUNS=<count> -P RunFuzzer.cmake
foreach(setting SOURCE BUILD CXX C GENERATOR RUNS)
  if(NOT DEFINED ${setting})
    message(FATAL_ERROR "RunFuzzer.cmake: ${setting} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Debug
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${C} -DORIBAST_FUZZ=ON)
run(${CMAKE_COMMAND} --build ${BUILD} --target fuzz_request_header -j 2)
# Emptied each time, so every run starts from the seed corpus alone and runs the same inputs.
set(found ${BUILD}/found)
file(REMOVE_RECURSE ${found})
file(MAKE_DIRECTORY ${found})
run(${BUILD}/tests/service/fuzz/fuzz_request_header -runs=${RUNS} -seed=1 -max_len=4096
    -artifact_prefix=${BUILD}/ ${found} ${SOURCE}/tests/service/fuzz/corpus)
