# tower-runner --render-test in a window writes its last frame as a PNG of the window's size, and says when it cannot.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(size 540x960 900x600)
  execute_process(
    COMMAND ${XVFB} -a -s "-screen 0 1280x1024x24" ${GAME} --render-test --seconds 0.5 --size ${size}
            --data-dir ${OUT}/data --screenshot ${OUT}/shot-${size}.png
    RESULT_VARIABLE code ERROR_VARIABLE errors)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "tower-runner --render-test --size ${size} exited with ${code}: ${errors}")
  endif()
  if(errors MATCHES "headless")
    message(FATAL_ERROR "no window opened: ${errors}")
  endif()
  execute_process(COMMAND identify -format "%wx%h" ${OUT}/shot-${size}.png OUTPUT_VARIABLE measured
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0 OR NOT measured STREQUAL size)
    message(FATAL_ERROR "screenshot for ${size} is ${measured} (identify exit ${code})")
  endif()
endforeach()
# A screenshot that cannot be written is a failure, not a normal end.
file(WRITE ${OUT}/not-a-folder "")
execute_process(
  COMMAND ${XVFB} -a -s "-screen 0 1280x1024x24" ${GAME} --render-test --seconds 0.2
          --data-dir ${OUT}/data --screenshot ${OUT}/not-a-folder/shot.png
  RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL 1 OR NOT errors MATCHES "the screenshot cannot be written")
  message(FATAL_ERROR "an unwritable screenshot ended with ${code}: ${errors}")
endif()
