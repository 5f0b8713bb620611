# vessa_layer(<target> FOLDERS <folder under src/>... [USES <layer>...] [PACKAGES <pkg-config name>...])
#
# A static library of every source in the folders. It can include its own folders and those of the layers it uses, and
# nothing else: its include path is a tree of links to just those folders. Packages stay private to the layer.
function(vessa_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PACKAGES")
    set(includes ${PROJECT_BINARY_DIR}/include/${target})
    add_library(${target} STATIC)
    foreach(folder IN LISTS arg_FOLDERS)
        vessa_add_folder(${target} ${PROJECT_SOURCE_DIR}/src ${folder})
        get_filename_component(parent ${includes}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${arg_USES})
    vessa_link_packages(${target} ${arg_PACKAGES})
endfunction()

# vessa_tests(<target> FOLDERS <folder under tests/>... USES <library>... [PACKAGES <pkg-config name>...]
#             [UNDER <command>...])
#
# A GoogleTest program of every source in the folders, each test known to CTest. With UNDER, the whole program is one
# test that the command runs.
function(vessa_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PACKAGES;UNDER")
    add_executable(${target})
    foreach(folder IN LISTS arg_FOLDERS)
        vessa_add_folder(${target} ${PROJECT_SOURCE_DIR}/tests ${folder})
    endforeach()
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Tests spend their time being compiled, not being run.
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    vessa_link_packages(${target} ${arg_PACKAGES})
    # Tests run side by side, so the software renderer gets two threads of its own in each rather than one a core, and
    # keeps no shader cache that they would all write to.
    set(environment "LP_NUM_THREADS=2;MESA_SHADER_CACHE_DISABLE=true")
    set(launcher)
    if(VESSA_SANITIZE)
        set(launcher ${PROJECT_SOURCE_DIR}/scripts/sanitized-test)
        list(APPEND environment "VESSA_UNCHECKED_LEAKS=${PROJECT_BINARY_DIR}/unchecked-leaks.txt")
        set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${launcher})
    endif()
    if(arg_UNDER)
        add_test(NAME ${target} COMMAND ${arg_UNDER} ${launcher} $<TARGET_FILE:${target}>)
        set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}")
        return()
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         PROPERTIES ENVIRONMENT "${environment}")
endfunction()

function(vessa_link_packages target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# Adds the sources in and below a folder. Most of a file's compile time goes on headers and templates that its
# neighbours need too, so the files of one folder are compiled together, in unity batches of at most the target's
# UNITY_BUILD_BATCH_SIZE (CMAKE_UNITY_BUILD_BATCH_SIZE, else 8; 0 for the whole folder). Their private names must
# therefore differ. A batch never spans folders, so that a file added elsewhere cannot clash with them.
# -DCMAKE_UNITY_BUILD=OFF compiles file by file.
#
# The target <target>_standalone parses each source on its own, with the command that would compile it, so that one
# that leans on its neighbours' includes is found; the target standalone does so for every folder. It also puts the
# sources themselves in compile_commands.json, where the batched target names only its batches.
function(vessa_add_folder target root folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.cpp)
    if(DEFINED CMAKE_UNITY_BUILD AND NOT CMAKE_UNITY_BUILD)
        list(TRANSFORM sources PREPEND ${root}/)
        target_sources(${target} PRIVATE ${sources})
        return()
    endif()

    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
    set(directories ${sources})
    list(TRANSFORM directories REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES directories)
    foreach(directory IN LISTS directories)
        set(files ${sources})
        list(FILTER files INCLUDE REGEX "^${directory}/[^/]*$")
        list(TRANSFORM files PREPEND ${root}/)
        # The folder's files in as many batches as the size asks for, of sizes that differ by one at most.
        list(LENGTH files count)
        set(batches 1)
        if(size GREATER 0)
            math(EXPR batches "(${count} + ${size} - 1) / ${size}")
        endif()
        string(MAKE_C_IDENTIFIER ${directory} group)
        set(index 0)
        foreach(file IN LISTS files)
            math(EXPR batch "${index} * ${batches} / ${count}")
            set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group}_${batch})
            math(EXPR index "${index} + 1")
        endforeach()
        target_sources(${target} PRIVATE ${files})
    endforeach()

    set(standalone ${target}_standalone)
    if(NOT TARGET ${standalone})
        add_library(${standalone} OBJECT EXCLUDE_FROM_ALL)
        cmake_language(EVAL CODE "cmake_language(DEFER CALL vessa_copy_flags ${target} ${standalone})")
        # The compiler cache keeps what a parse found, so that other checkouts need not parse the same source again.
        set(launcher ${PROJECT_SOURCE_DIR}/cmake/syntax-only ${CMAKE_CXX_COMPILER_LAUNCHER})
        # One source at a time, whatever CMAKE_UNITY_BUILD says, or the parse would check nothing.
        set_target_properties(${standalone} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}" UNITY_BUILD OFF)
        add_dependencies(standalone ${standalone})
    endif()
    list(TRANSFORM sources PREPEND ${root}/)
    target_sources(${standalone} PRIVATE ${sources})
endfunction()

# Gives a standalone target the flags and libraries of its target, once the folder's CMakeLists.txt has set them all.
function(vessa_copy_flags target standalone)
    foreach(property IN ITEMS INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES)
        get_target_property(value ${target} ${property})
        if(value)
            set_target_properties(${standalone} PROPERTIES ${property} "${value}")
        endif()
    endforeach()
endfunction()
