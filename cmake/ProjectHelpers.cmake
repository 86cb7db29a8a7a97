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
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endforeach()
endfunction()

# Warnings for a QML module's own C++; the code generated from its QML files is left as it is.
function(lens_qml_module_warnings target)
    lens_warnings(${target})
    if(TARGET ${target}_qmlcache)
        target_compile_options(${target}_qmlcache PRIVATE -w)
    endif()
endfunction()
