# Warnings for the project's own targets (Qt's headers are system headers).
function(lens_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A library made of every source file in the calling directory.
function(lens_add_library target)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    lens_warnings(${target})
endfunction()

# Every test runs headless, with a runtime folder in the build tree: where the session has none,
# Qt would make one in the temporary folder and leave it there. Made here, with the permissions Qt
# asks of it, so that tests running side by side never race to make it.
set(LENS_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${LENS_TEST_RUNTIME_DIR})
file(CHMOD ${LENS_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
function(lens_test_environment test)
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${LENS_TEST_RUNTIME_DIR}")
endfunction()

# One Qt Test executable per tst_*.cpp in the calling directory, each a CTest test.
function(lens_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
        lens_warnings(${name})
        add_test(NAME ${name} COMMAND ${name})
        lens_test_environment(${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    endforeach()
endfunction()

# Warnings for a QML module's own C++; the code generated from its QML files is left as it is.
function(lens_qml_module_warnings target)
    lens_warnings(${target})
    if(TARGET ${target}_qmlcache)
        target_compile_options(${target}_qmlcache PRIVATE -w)
    endif()
endfunction()

# The maker's USB vendor ID in the forms the program reads it (decimal, also with leading zeros,
# or hexadecimal after 0x; up to 0xFFFF; blanks around it ignored), as the four lower-case hex
# digits of a udev rule; empty for a blank value. Anything else ends the configuration with one
# error that names the value.
function(lens_udev_vendor_id value out)
    string(STRIP "${value}" text)
    set(number "")
    if(text MATCHES "^0[xX]([0-9A-Fa-f]+)$")
        string(REGEX REPLACE "^0+" "" digits "${CMAKE_MATCH_1}")
        string(LENGTH "${digits}" length)
        if(length LESS_EQUAL 4)
            set(number "0x0${digits}")
        endif()
    elseif(text MATCHES "^[0-9]+$")
        string(REGEX REPLACE "^0+" "" digits "${text}")
        string(LENGTH "${digits}" length)
        if(length LESS_EQUAL 5 AND "0${digits}" LESS_EQUAL 65535)
            set(number "0${digits}")
        endif()
    elseif(text STREQUAL "")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    if(number STREQUAL "")
        message(FATAL_ERROR "LENS_USB_VENDOR_ID \"${value}\" is not a USB vendor ID (decimal, or hexadecimal after 0x, up to 0xFFFF)")
    endif()
    math(EXPR number "${number}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" digits "${number}")
    string(LENGTH "${digits}" length)
    math(EXPR padding "4 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    string(TOLOWER "${zeros}${digits}" digits)
    set(${out} "${digits}" PARENT_SCOPE)
endfunction()
