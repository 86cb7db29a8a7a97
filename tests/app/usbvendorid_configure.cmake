# The configure step's LENS_USB_VENDOR_ID against the forms the program reads: the project is
# configured in a folder of its own (SCRATCH) with each value. A value the program reads gives the
# udev rule and the system-wide setting of that vendor ID; any other ends the configuration with
# one error that names it, and writes neither.
#   cmake -DSOURCE=... -DSCRATCH=... -DGENERATOR=... -P usbvendorid_configure.cmake

# value, then the four hex digits of the rule
set(accepted
    "0x12AB" "12ab"
    "04660" "1234"
    "65535" "ffff"
    " 0x0f0e " "0f0e")
set(refused "0x" "zzz" "1,2" "12AB" "0x10000" "65536")

set(failures "")
function(configure_with value)
    file(REMOVE ${SCRATCH}/src/app/70-varnelo-lens.rules ${SCRATCH}/src/app/settings.conf)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH} -G ${GENERATOR}
                            "-DLENS_USB_VENDOR_ID=${value}" ${ARGN}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    set(result "${result}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()
function(fail text)
    set(failures "${failures}${text}\n" PARENT_SCOPE)
endfunction()

list(LENGTH accepted length)
math(EXPR last "${length} - 1")
foreach(index RANGE 0 ${last} 2)
    math(EXPR next "${index} + 1")
    list(GET accepted ${index} value)
    list(GET accepted ${next} digits)
    configure_with("${value}")
    if(NOT result EQUAL 0)
        fail("\"${value}\" was refused:\n${errors}")
        continue()
    endif()
    file(READ ${SCRATCH}/src/app/settings.conf setting)
    if(NOT setting STREQUAL "[lens]\nusbVendorId=0x${digits}\n")
        fail("\"${value}\" gave the setting \"${setting}\"")
    endif()
    file(STRINGS ${SCRATCH}/src/app/70-varnelo-lens.rules rules REGEX "idVendor")
    list(LENGTH rules rule_count)
    list(FILTER rules EXCLUDE REGEX "ATTRS{idVendor}==\"${digits}\"")
    if(NOT rule_count EQUAL 4 OR rules)
        fail("\"${value}\" gave the rules ${rules}")
    endif()
endforeach()

# Installed, the vendor ID goes into the organisation's system-wide settings file, and the
# application's, where an administrator put the other installation values, stays as it was.
configure_with("0x12ab" -DCMAKE_INSTALL_PREFIX=/usr)
set(destination ${SCRATCH}/installed)
file(REMOVE_RECURSE ${destination})
set(administered "${destination}/etc/xdg/Varnelo/Varnelo Lens Utility.conf")
file(WRITE "${administered}" "[server]\ncontentAddress=\"https://content.example.com\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destination}
                        ${CMAKE_COMMAND} --install ${SCRATCH} --component vendor_setting
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    fail("the vendor setting was not installed:\n${errors}")
elseif(NOT EXISTS ${destination}/etc/xdg/Varnelo.conf)
    fail("no vendor setting at /etc/xdg/Varnelo.conf")
else()
    file(READ ${destination}/etc/xdg/Varnelo.conf installed)
    file(READ "${administered}" kept)
    if(NOT installed STREQUAL "[lens]\nusbVendorId=0x12ab\n" OR NOT kept STREQUAL "[server]\ncontentAddress=\"https://content.example.com\"\n")
        fail("installed \"${installed}\", the administrator's file now \"${kept}\"")
    endif()
endif()

foreach(value IN LISTS refused)
    configure_with("${value}")
    string(REGEX MATCHALL "CMake Error" error_lines "${errors}")
    list(LENGTH error_lines error_count)
    string(FIND "${errors}" "LENS_USB_VENDOR_ID \"${value}\" is not a USB vendor ID" named)
    if(result EQUAL 0 OR NOT error_count EQUAL 1 OR named EQUAL -1)
        fail("\"${value}\" did not end the configuration with one error that names it:\n${errors}")
    endif()
    if(EXISTS ${SCRATCH}/src/app/70-varnelo-lens.rules OR EXISTS ${SCRATCH}/src/app/settings.conf)
        fail("\"${value}\" gave a rule or a setting")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
