# Every header is included by its layer's name, "plan/check.h", never by a bare name, so that a
# reader sees which layer a file stands on. A layer's folder is offered to a target only through a
# directory of its own in the build tree, holding a link named after the layer: a library that
# links a layer's library sees that layer, and one that does not fails to compile an include of
# it, so reaching a layer a library may not use is a build error, not a review comment.
set(CORVELL_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

# The directory that offers LAYER (a folder of the source tree) as "LAYER/...".
function(corvell_layer_dir layer out)
  set(dir ${CORVELL_LAYERS_DIR}/${layer})
  if(NOT EXISTS ${dir}/${layer})
    get_filename_component(parent ${dir}/${layer} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${dir}/${layer} SYMBOLIC)
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# TARGET's own sources and every target that links it include LAYER's headers by the layer's name.
function(corvell_layer target layer)
  corvell_layer_dir(${layer} dir)
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# Headers the build writes for LAYER, included by the layer's name like its own.
set(CORVELL_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
