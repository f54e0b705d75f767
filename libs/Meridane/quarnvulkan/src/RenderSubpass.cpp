/*
 * Builds the subpasses that draw the mesh, map cameras, query occlusion, sample images and blend
 * them into the composite. createSubpasses turns each config into one object, which names its
 * attachments in setAttachmentReferences, builds its pipeline in createPipeline and lists its
 * resources in descriptorInfo. The references must be set before the pipeline is created, because
 * the colour attachment count comes from them. Within a class, the input references, binding
 * requests and descriptor list describe the same inputs in the same order, so a change to one has
 * to be carried into the others. Every createPipeline ends in RenderSubpass::buildPipeline.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/RenderSubpass.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Vertex.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <stdexcept>

namespace quarn::vulkan {

namespace {

using T = AttachmentType;
using L = vk::ImageLayout;
using D = vk::DescriptorType;
using Stage = vk::ShaderStageFlagBits;

// The push-constant block of the mapping, mesh and sampling programs.
constexpr std::uint32_t kPushConstantSize = 44;
// The uniform block of the sampling program, bound with this range.
constexpr vk::DeviceSize kSamplingDataRange = 368;

// One range covers both stages, so a vkCmdPushConstants call for these layouts must name the
// vertex and fragment stages together.
const std::vector<vk::PushConstantRange> kPushConstants = {
    vk::PushConstantRange(Stage::eVertex | Stage::eFragment, 0, kPushConstantSize)};

DescriptorInfo cameraBufferInfo(Buffer const& cameraBuffer) {
  return {D::eStorageBuffer, std::vector<vk::DescriptorBufferInfo>{
                                 {cameraBuffer.buffer(), 0, cameraBuffer.memorySize()}}};
}

// The layout given here is a precondition: the image behind the view has to be in
// eShaderReadOnlyOptimal by the time the draw runs.
DescriptorInfo textureInfo(vk::Sampler sampler, vk::ImageView view) {
  return {D::eCombinedImageSampler,
          std::vector<vk::DescriptorImageInfo>{{sampler, view, L::eShaderReadOnlyOptimal}}};
}

// An image with fewer than two layers is read at layer 0 whatever layer is asked for, so one blend
// can mix layered and single-layer inputs. Asking for layer 2 gives layer 2 of a three-layer image
// and layer 0 of a single-layer one. The sampler is null because input attachments are read
// without one.
vk::DescriptorImageInfo inputImage(Image& image, std::uint64_t layer) {
  return {nullptr, image.viewForLayer(image.numLayers() >= 2 ? layer : 0, 0),
          L::eShaderReadOnlyOptimal};
}

// Input attachments `first` to `first + count - 1` of a type, at `layer` where layered.
DescriptorInfo inputInfo(Frame& frame, T type, std::uint64_t first, std::uint64_t count,
                         std::uint64_t layer = 0) {
  std::vector<vk::DescriptorImageInfo> images;
  // The number of entries has to match the descriptorCount of the binding they fill, since
  // writeDescriptor passes on only a pointer to the first.
  for (std::uint64_t i = first; i < first + count; ++i) {
    images.push_back(inputImage(frame.attachment(type, i), layer));
  }
  return {D::eInputAttachment, images};
}

// Specialisation data is packed as 32-bit words, and Vulkan expects boolean constants in that
// width too, so a plain bool would not fit the layout.
std::uint32_t flag(bool value) { return value ? 1u : 0u; }

// The footprint programs share their vertex input, push constants and depth test; the
// subpasses that draw footprints differ in program, bindings and specialisation.

class FootprintSubpass : public RenderSubpass {
 protected:
  // The mapping programs read the previous rank's distance and the occlusion flag only
  // under specialisation constants, but a pipeline counts every read in its program, and an
  // input attachment a program reads must not be unused in its subpass. So both inputs are
  // always referenced. Rank 0 has no previous distance: it names its own depth attachment,
  // in the general layout in which a subpass may write and read one attachment (the
  // distance images are cleared when the pass begins, which rules out a first use as input
  // alone).
  void setDistanceReferences(AttachmentInfoList const& attachments, std::uint64_t k) {
    // Two distance images take turns: k = 1 writes image 1 and reads image 0, k = 2 writes image 0
    // and reads image 1. A rank therefore sees the distances of the rank just before it, and older
    // ones are overwritten.
    const std::uint64_t parity = k & 1;
    if (k == 0) {
      m_depthReference = attachments.getReference(T::DistanceToCamera, parity, L::eGeneral);
      // The same reference goes into both lists, because Vulkan wants one layout for an attachment
      // that a subpass uses twice.
      m_inputReferences.push_back(m_depthReference);
    } else {
      m_depthReference =
          attachments.getReference(T::DistanceToCamera, parity, L::eDepthStencilAttachmentOptimal);
      m_inputReferences.push_back(
          attachments.getReference(T::DistanceToCamera, 1 - parity, L::eShaderReadOnlyOptimal));
    }
  }

  // Mirrors setDistanceReferences and must name the same image in the same layout. For k = 3 the
  // parity is 1, giving image 1 - 1 = 0; for k = 4 it is 0, giving image 1. Rank 0 gets its own
  // image 0 in eGeneral.
  static DescriptorInfo previousDistanceInfo(Frame& frame, std::uint64_t k) {
    Image& image = frame.distanceToCamera(k == 0 ? 0 : 1 - (k & 1));
    return {D::eInputAttachment, std::vector<vk::DescriptorImageInfo>{
                                     {nullptr, image.viewForLayer(0, 0),
                                      k == 0 ? L::eGeneral : L::eShaderReadOnlyOptimal}}};
  }

  void buildFootprintPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                              vk::RenderPass renderPass, std::uint64_t tileSize,
                              const char* vertexShader, const char* fragmentShader,
                              std::vector<BindingRequest> const& bindings,
                              std::vector<std::uint32_t> specialization,
                              vk::CompareOp depthCompareOp, bool sampling, bool blendEnable) {
    PipelineDescription description;
    description.bindings = consecutiveBindings(bindings);
    description.vertexShader = cache.getShaderModule(base, vertexShader);
    description.fragmentShader = cache.getShaderModule(base, fragmentShader);
    // Both attribute sets describe the same CameraVertex, so the stride below holds for either and
    // one vertex buffer serves mapping and sampling.
    description.vertexAttributes = sampling ? CameraVertex::attributesDescriptionSampling()
                                            : CameraVertex::attributesDescriptionMapping();
    // Unused references count as well: the pipeline needs one blend state for each colour slot of
    // the subpass, filled or not.
    description.colorAttachmentCount = m_colorReferences.size();
    description.specialization = std::move(specialization);
    description.pushConstantRanges = kPushConstants;
    description.vertexStride = sizeof(CameraVertex);
    description.depthCompareOp = depthCompareOp;
    description.blendEnable = blendEnable;
    description.depthTestEnable = true;
    buildPipeline(index, base, renderPass, tileSize, description);
  }
};

// Draws the ground mesh into a depth attachment alone. No fragment shader is set, so buildPipeline
// makes a vertex-only pipeline and the rasterised depth is the whole result. MeshMapRenderSubpass
// and SampleRenderSubpass later read that MeshAltitude attachment as an input.
class MeshRenderSubpass : public RenderSubpass {
 public:
  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    m_depthReference =
        attachments.getReference(T::MeshAltitude, 0, L::eDepthStencilAttachmentOptimal);
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    PipelineDescription description;
    description.vertexShader = cache.getShaderModule(base, "mesh.vert.spv");
    description.vertexAttributes = GroundMeshVertex::attributesDescriptionMesh();
    description.colorAttachmentCount = m_colorReferences.size();
    description.pushConstantRanges = kPushConstants;
    description.vertexStride = sizeof(GroundMeshVertex);
    description.depthTestEnable = true;
    buildPipeline(index, base, renderPass, tileSize, description);
  }

  DescriptorInfoData descriptorInfo(Frame&, std::uint64_t, Buffer const&, vk::Buffer,
                                    std::vector<vk::ImageView> const& textures,
                                    vk::Sampler) override {
    // This step binds no resources, so a texture passed to it points to a wrong setup and raises
    // GpuError.
    checkTextures("Mesh", 0, textures);
    return {m_index, {}};
  }
};

// Maps the cameras of rank m_k on a mesh. DistanceToCamera is the depth attachment and the test is
// eLess, so of several footprints over one pixel the fragment with the smallest depth stays in
// NearestMap and BlendWeight.
class MeshMapRenderSubpass : public FootprintSubpass {
 public:
  explicit MeshMapRenderSubpass(MappingConfig const& config)
      : m_k(config.nearestImageIdx), m_useNadirWeight(config.useNadirWeight) {}

  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    m_colorReferences =
        attachments.getReferences({{T::NearestMap, m_k, L::eColorAttachmentOptimal},
                                   {T::BlendWeight, m_k, L::eColorAttachmentOptimal}});
    // The assignment starts the list afresh and setDistanceReferences then appends, which puts the
    // altitude at input index 0 and the distance at index 1. The fragment program addresses its
    // inputs by these indices.
    m_inputReferences = {attachments.getReference(T::MeshAltitude, 0, L::eShaderReadOnlyOptimal)};
    setDistanceReferences(attachments, m_k);
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    // The five constants keep the order used by DsmMapRenderSubpass; the last three, which carry
    // the occlusion switches there, are 0 here.
    buildFootprintPipeline(index, base, cache, renderPass, tileSize, "map.vert.spv",
                           "map.mesh.frag.spv",
                           {{D::eStorageBuffer, Stage::eVertex, 1},
                            {D::eInputAttachment, Stage::eFragment, 1},
                            {D::eInputAttachment, Stage::eFragment, 1}},
                           {static_cast<std::uint32_t>(m_k), flag(m_useNadirWeight), 0, 0, 0},
                           vk::CompareOp::eLess, false, false);
  }

  DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t, Buffer const& cameraBuffer,
                                    vk::Buffer, std::vector<vk::ImageView> const& textures,
                                    vk::Sampler) override {
    checkTextures("MeshMap", 0, textures);
    return {m_index,
            {cameraBufferInfo(cameraBuffer), inputInfo(frame, T::MeshAltitude, 0, 1),
             previousDistanceInfo(frame, m_k)}};
  }

 private:
  std::uint64_t m_k;
  bool m_useNadirWeight;
};

// The DSM counterpart of MeshMapRenderSubpass: a sampled texture takes the place of the altitude
// input, and the occlusion flag comes in as a further input. Rank 0 also writes DsmAltitude, which
// SampleRenderSubpass reads when there is no mesh altitude.
class DsmMapRenderSubpass : public FootprintSubpass {
 public:
  explicit DsmMapRenderSubpass(MappingConfig const& config)
      : m_k(config.nearestImageIdx), m_config(config) {}

  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    m_colorReferences =
        attachments.getReferences({{T::NearestMap, m_k, L::eColorAttachmentOptimal},
                                   {T::BlendWeight, m_k, L::eColorAttachmentOptimal}});
    // Higher ranks keep the third colour slot as an unused reference. The attachment count stays
    // at 3 and the output locations stay the same, so one fragment program serves all ranks and
    // its altitude output is dropped after rank 0.
    m_colorReferences.push_back(
        m_k == 0 ? attachments.getReference(T::DsmAltitude, 0, L::eColorAttachmentOptimal)
                 : unusedReference());
    // setDistanceReferences only appends, so without this a second call would double the entries.
    // The list ends up with the distance at input index 0 and the occlusion flag at index 1.
    m_inputReferences.clear();
    setDistanceReferences(attachments, m_k);
    m_inputReferences.push_back(
        attachments.getReference(T::OcclusionFlag, 0, L::eShaderReadOnlyOptimal));
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    // The constants take ids 0 to 4 in the order listed. Rank 1 with nadir weight and occlusion
    // check on and the other two switches off gives 1, 1, 1, 0, 0.
    buildFootprintPipeline(index, base, cache, renderPass, tileSize, "map.vert.spv",
                           "map.dsm.frag.spv",
                           {{D::eStorageBuffer, Stage::eVertex, 1},
                            {D::eCombinedImageSampler, Stage::eFragment, 1},
                            {D::eInputAttachment, Stage::eFragment, 1},
                            {D::eInputAttachment, Stage::eFragment, 1}},
                           {static_cast<std::uint32_t>(m_k), flag(m_config.useNadirWeight),
                            flag(m_config.checkOcclusion), flag(m_config.checkOccludedFlag),
                            flag(m_config.fillOcclusionHoles)},
                           vk::CompareOp::eLess, false, false);
  }

  DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t, Buffer const& cameraBuffer,
                                    vk::Buffer, std::vector<vk::ImageView> const& textures,
                                    vk::Sampler sampler) override {
    // Ensures that textures[0] exists before it is read below.
    checkTextures("DsmMap", 1, textures);
    return {m_index,
            {cameraBufferInfo(cameraBuffer), textureInfo(sampler, textures[0]),
             previousDistanceInfo(frame, m_k), inputInfo(frame, T::OcclusionFlag, 0, 1)}};
  }

 private:
  std::uint64_t m_k;
  MappingConfig m_config;
};

// Draws the footprints once more against the finished NearestMap of rank m_k and writes
// OcclusionFlag, which DsmMapRenderSubpass takes as an input.
class DsmOcclusionQueryRenderSubpass : public FootprintSubpass {
 public:
  explicit DsmOcclusionQueryRenderSubpass(MappingConfig const& config)
      : m_k(config.nearestImageIdx) {}

  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    m_colorReferences = {attachments.getReference(T::OcclusionFlag, 0, L::eColorAttachmentOptimal)};
    m_inputReferences = {attachments.getReference(T::NearestMap, m_k, L::eShaderReadOnlyOptimal)};
    // Picks the image that rank m_k wrote, by the parity rule of setDistanceReferences: rank 3
    // gives image 1, rank 2 gives image 0.
    m_depthReference = attachments.getReference(T::DistanceToCamera, m_k & 1, L::eGeneral);
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    // With eAlways the stored distances reject no fragment, so footprints farther away than the
    // mapped camera reach the output as well. The empty constant list makes buildPipeline leave
    // out the specialisation info.
    buildFootprintPipeline(index, base, cache, renderPass, tileSize, "map.vert.spv",
                           "map.dsm.occ.frag.spv",
                           {{D::eStorageBuffer, Stage::eVertex, 1},
                            {D::eCombinedImageSampler, Stage::eFragment, 1},
                            {D::eInputAttachment, Stage::eFragment, 1}},
                           {}, vk::CompareOp::eAlways, false, false);
  }

  DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t, Buffer const& cameraBuffer,
                                    vk::Buffer, std::vector<vk::ImageView> const& textures,
                                    vk::Sampler sampler) override {
    checkTextures("OcclusionQuery", 1, textures);
    return {m_index,
            {cameraBufferInfo(cameraBuffer), textureInfo(sampler, textures[0]),
             inputInfo(frame, T::NearestMap, m_k, 1)}};
  }

 private:
  std::uint64_t m_k;
};

// Fills NearestImage of rank m_k from one source texture, guided by the nearest map, an altitude
// and a blend weight as inputs 0, 1 and 2. With writeBlendWeight it also builds up a weight in a
// second colour attachment, which BlendFullRenderSubpass reads.
class SampleRenderSubpass : public FootprintSubpass {
 public:
  explicit SampleRenderSubpass(SamplingConfig const& config)
      : m_k(config.nearestImageIdx), m_config(config) {}

  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    // Slot 1 stays in the list even when no weight is written, so the count is 2 either way and
    // the program's second output is simply discarded.
    m_colorReferences = {
        attachments.getReference(T::NearestImage, m_k, L::eColorAttachmentOptimal),
        m_config.writeBlendWeight
            ? attachments.getReference(T::AccumulatedBlendWeight, 0, L::eColorAttachmentOptimal)
            : unusedReference()};
    // A mesh altitude wins over a DSM one. descriptorInfo repeats this choice from the frame, and
    // both must come to the same answer because they describe the same input.
    const T altitude = attachments.countFor(T::MeshAltitude) > 0 ? T::MeshAltitude : T::DsmAltitude;
    m_inputReferences = attachments.getReferences({{T::NearestMap, m_k, L::eShaderReadOnlyOptimal},
                                                   {altitude, 0, L::eShaderReadOnlyOptimal},
                                                   {T::BlendWeight, 0, L::eShaderReadOnlyOptimal}});
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    // Blending follows writeBlendWeight: when it is on, overlapping footprints add up; when it is
    // off, a later fragment replaces an earlier one. This class sets no depth reference, so eLess
    // has no stored depth to test against.
    buildFootprintPipeline(index, base, cache, renderPass, tileSize, "sample.vert.spv",
                           "sample.frag.spv",
                           {{D::eUniformBuffer, Stage::eFragment, 1},
                            {D::eInputAttachment, Stage::eFragment, 1},
                            {D::eInputAttachment, Stage::eFragment, 1},
                            {D::eInputAttachment, Stage::eFragment, 1},
                            {D::eCombinedImageSampler, Stage::eFragment, 1}},
                           {flag(m_config.checkForFisheye), flag(m_config.checkForRollingShutter),
                            flag(m_config.writeBlendWeight)},
                           vk::CompareOp::eLess, true, m_config.writeBlendWeight);
  }

  DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t, Buffer const&,
                                    vk::Buffer uniformBuffer,
                                    std::vector<vk::ImageView> const& textures,
                                    vk::Sampler sampler) override {
    checkTextures("Sample", 1, textures);
    T altitude;
    if (frame.contains(T::MeshAltitude)) {
      altitude = T::MeshAltitude;
    } else if (frame.contains(T::DsmAltitude)) {
      altitude = T::DsmAltitude;
    } else {
      // Without either altitude there is no image for input 1, so the error comes before any
      // descriptor is built.
      throw GpuError("Wrong depth attachments configuration");
    }
    // Five entries for bindings 0 to 4; writeDescriptor pairs them by position, so their order is
    // fixed by the requests in createPipeline.
    return {m_index,
            {{D::eUniformBuffer,
              std::vector<vk::DescriptorBufferInfo>{{uniformBuffer, 0, kSamplingDataRange}}},
             inputInfo(frame, T::NearestMap, m_k, 1),
             inputInfo(frame, altitude, 0, 1),
             inputInfo(frame, T::BlendWeight, 0, 1),
             textureInfo(sampler, textures[0])}};
  }

 private:
  std::uint64_t m_k;
  SamplingConfig m_config;
};

// The blends draw one full-frame triangle without vertex input or push constants.
class BlendSubpassBase : public RenderSubpass {
 protected:
  void buildBlendPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                          vk::RenderPass renderPass, std::uint64_t tileSize,
                          const char* fragmentShader,
                          std::vector<vk::DescriptorSetLayoutBinding> bindings,
                          std::vector<std::uint32_t> specialization = {}) {
    PipelineDescription description;
    description.bindings = std::move(bindings);
    description.vertexShader = cache.getShaderModule(base, "blend.vert.spv");
    description.fragmentShader = cache.getShaderModule(base, fragmentShader);
    // Comes out as 1 once setCompositeReference has run; before that the list would not yet hold
    // the composite slot.
    description.colorAttachmentCount = m_colorReferences.size();
    description.specialization = std::move(specialization);
    buildPipeline(index, base, renderPass, tileSize, description);
  }

  void setCompositeReference(AttachmentInfoList const& attachments) {
    m_colorReferences = {
        attachments.getReference(T::CompositeImage, 0, L::eColorAttachmentOptimal)};
  }
};

// Blends ranks 0 and 1 from their images, weights and nearest maps.
class BlendRenderSubpass : public BlendSubpassBase {
 public:
  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    setCompositeReference(attachments);
    const L r = L::eShaderReadOnlyOptimal;
    m_inputReferences = attachments.getReferences({{T::NearestImage, 0, r},
                                                   {T::NearestImage, 1, r},
                                                   {T::BlendWeight, 0, r},
                                                   {T::BlendWeight, 1, r},
                                                   {T::NearestMap, 0, r},
                                                   {T::NearestMap, 1, r}});
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    // Requests of two descriptors each give binding numbers 0, 2 and 4. These equal the input
    // index of the first image in each pair of m_inputReferences, so reordering one list means
    // reordering the other.
    buildBlendPipeline(index, base, cache, renderPass, tileSize, "blend.frag.spv",
                       consecutiveBindings({{D::eInputAttachment, Stage::eFragment, 2},
                                            {D::eInputAttachment, Stage::eFragment, 2},
                                            {D::eInputAttachment, Stage::eFragment, 2}}));
  }

  DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t layer, Buffer const&, vk::Buffer,
                                    std::vector<vk::ImageView> const& textures,
                                    vk::Sampler) override {
    checkTextures("Blend", 0, textures);
    // Only the nearest images follow `layer`; weights and maps are read at layer 0 whichever layer
    // is being blended.
    return {m_index,
            {inputInfo(frame, T::NearestImage, 0, 2, layer), inputInfo(frame, T::BlendWeight, 0, 2),
             inputInfo(frame, T::NearestMap, 0, 2)}};
  }
};

// Makes the composite from the rank 0 image and the accumulated weight, the pair that
// SampleRenderSubpass writes together.
class BlendFullRenderSubpass : public BlendSubpassBase {
 public:
  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    setCompositeReference(attachments);
    m_inputReferences =
        attachments.getReferences({{T::NearestImage, 0, L::eShaderReadOnlyOptimal},
                                   {T::AccumulatedBlendWeight, 0, L::eShaderReadOnlyOptimal}});
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    buildBlendPipeline(index, base, cache, renderPass, tileSize, "blend.full.frag.spv",
                       consecutiveBindings({{D::eInputAttachment, Stage::eFragment, 1},
                                            {D::eInputAttachment, Stage::eFragment, 1}}));
  }

  DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t layer, Buffer const&, vk::Buffer,
                                    std::vector<vk::ImageView> const& textures,
                                    vk::Sampler) override {
    checkTextures("Blend", 0, textures);
    // The weight follows `layer` here, unlike in the other two blends, which read their weights at
    // layer 0.
    return {m_index,
            {inputInfo(frame, T::NearestImage, 0, 1, layer),
             inputInfo(frame, T::AccumulatedBlendWeight, 0, 1, layer)}};
  }
};

// The program reads N colours from input attachment 0 and N weights from input attachment
// kMaxDeghostingRanks, N being a specialisation constant, so the references leave the
// indices between the two runs unused for N below the maximum.
class DeghostBlendRenderSubpass : public BlendSubpassBase {
 public:
  // Accepts counts from 1 to kMaxDeghostingRanks and throws std::invalid_argument otherwise. A
  // count of 0 would leave both bindings without descriptors, and one above the maximum would let
  // the colour references run into the slots of the weights.
  explicit DeghostBlendRenderSubpass(BlendingConfig const& config)
      : m_n(config.nearestCameraCount) {
    if (m_n == 0) {
      throw std::invalid_argument("DeghostBlendRenderSubpass: nearest camera count must not be 0");
    }
    if (m_n > VulkanBase::kMaxDeghostingRanks) {
      throw std::invalid_argument(
          "DeghostBlendRenderSubpass: nearest camera count must not exceed " +
          std::to_string(VulkanBase::kMaxDeghostingRanks));
    }
  }

  void setAttachmentReferences(AttachmentInfoList const& attachments) override {
    setCompositeReference(attachments);
    // Filling with unused references first means that only the used slots need setting. For n = 2
    // the colours take slots 0 and 1 and the weights take kMax and kMax + 1, kMax being
    // kMaxDeghostingRanks, for a length of kMax + 2.
    m_inputReferences.assign(VulkanBase::kMaxDeghostingRanks + m_n, unusedReference());
    for (std::uint64_t i = 0; i < m_n; ++i) {
      m_inputReferences[i] =
          attachments.getReference(T::NearestImage, i, L::eShaderReadOnlyOptimal);
      m_inputReferences[VulkanBase::kMaxDeghostingRanks + i] =
          attachments.getReference(T::BlendWeight, i, L::eShaderReadOnlyOptimal);
    }
  }

  void createPipeline(std::uint64_t index, VulkanBase& base, ShaderModuleCache& cache,
                      vk::RenderPass renderPass, std::uint64_t tileSize) override {
    const std::uint32_t n = asU32(m_n);
    // The binding numbers are written out because consecutiveBindings would place the weights at
    // binding n, which moves with the count. Fixed at 0 and 1, one program serves every n. The
    // same n also goes in as constant 0, so layout and program agree on the array length.
    buildBlendPipeline(
        index, base, cache, renderPass, tileSize, "blend.deghost.frag.spv",
        {vk::DescriptorSetLayoutBinding(0, D::eInputAttachment, n, Stage::eFragment),
         vk::DescriptorSetLayoutBinding(1, D::eInputAttachment, n, Stage::eFragment)},
        {n});
  }

  DescriptorInfoData descriptorInfo(Frame& frame, std::uint64_t layer, Buffer const&, vk::Buffer,
                                    std::vector<vk::ImageView> const& textures,
                                    vk::Sampler) override {
    checkTextures("Blend", 0, textures);
    // Lists n images per binding and none for the unused slots in between, since the bindings are
    // sized by n and not by the maximum.
    return {m_index,
            {inputInfo(frame, T::NearestImage, 0, m_n, layer),
             inputInfo(frame, T::BlendWeight, 0, m_n)}};
  }

 private:
  std::uint64_t m_n;
};

}  // namespace

// Vulkan ignores a slot marked this way, while the slots after it keep their index, so shader
// locations don't shift.
vk::AttachmentReference unusedReference() {
  return vk::AttachmentReference(VK_ATTACHMENT_UNUSED, vk::ImageLayout::eUndefined);
}

// Finds the n-th binding of a type, counting from 0, and returns its position in m_bindings, which
// can differ from its binding number. In DsmMapRenderSubpass the types are storage buffer,
// sampler, input, input, so asking for input attachment 1 returns 3. GpuError when there are too
// few of that type.
std::size_t RenderSubpass::binding(vk::DescriptorType type, std::size_t n) const {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    // The counter moves only on a matching type, because && skips the second half for the others.
    if (m_bindings[i].descriptorType == type && seen++ == n) return i;
  }
  throw GpuError("Could not find binding for descriptor");
}

// The description points into the reference members, so this object must outlive it and its
// references must not change until the render pass has been created.
vk::SubpassDescription RenderSubpass::subpassDescription() const {
  // A reference still at attachment 0 with eUndefined stands for no depth. Attachment 0 can itself
  // be the depth attachment as long as a layout is given.
  const bool hasDepth =
      !(m_depthReference.attachment == 0 && m_depthReference.layout == vk::ImageLayout::eUndefined);
  return vk::SubpassDescription({}, vk::PipelineBindPoint::eGraphics, m_inputReferences,
                                m_colorReferences, {}, hasDepth ? &m_depthReference : nullptr);
}

std::vector<vk::ClearAttachment> RenderSubpass::clearAttachments(
    std::vector<vk::ClearValue> const& clearValues, vk::ImageAspectFlags aspects) const {
  std::vector<vk::ClearAttachment> clears;
  if (!(aspects & vk::ImageAspectFlagBits::eColor)) return clears;
  for (std::size_t j = 0; j < m_colorReferences.size(); ++j) {
    // Two numberings meet here: the clear names the slot j within the subpass, while clearValues
    // is indexed by the attachment number in the render pass. If slot 1 refers to attachment 5,
    // the clear is for colour 1 with clearValues[5]. A list too short for that throws
    // std::out_of_range.
    const std::uint32_t attachment = m_colorReferences[j].attachment;
    if (attachment == VK_ATTACHMENT_UNUSED) continue;
    clears.emplace_back(vk::ImageAspectFlagBits::eColor, asU32(j), clearValues.at(attachment));
  }
  const vk::ImageAspectFlags depthStencil =
      aspects & (vk::ImageAspectFlagBits::eDepth | vk::ImageAspectFlagBits::eStencil);
  // Asks subpassDescription so that the rule for a missing depth attachment stays in one place.
  // The 0 passed below has no effect, as Vulkan ignores the colour index for depth and stencil
  // clears.
  if (depthStencil && subpassDescription().pDepthStencilAttachment != nullptr) {
    clears.emplace_back(depthStencil, 0, clearValues.at(m_depthReference.attachment));
  }
  return clears;
}

// Pairs bindings and infos by position. The writes hold pointers into `data`, so `data` has to
// stay alive and unchanged until vkUpdateDescriptorSets has been called with them.
std::vector<vk::WriteDescriptorSet> RenderSubpass::writeDescriptor(
    std::vector<vk::DescriptorSetLayoutBinding> const& bindings, DescriptorInfoData& data,
    vk::DescriptorSet set) {
  if (bindings.size() != data.infos.size()) {
    throw GpuError("RenderSubpass::writeDescriptor: binding count must match descriptor count");
  }
  std::vector<vk::WriteDescriptorSet> writes;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    vk::WriteDescriptorSet write(set, bindings[i].binding, 0, bindings[i].descriptorCount,
                                 bindings[i].descriptorType);
    // The variant holds image infos first and buffer infos second. Vulkan reads descriptorCount
    // entries from the pointer, so the vector must be at least that long; only the number of
    // bindings is checked above.
    if (auto* images = std::get_if<0>(&data.infos[i].infos)) {
      write.pImageInfo = images->data();
    } else {
      write.pBufferInfo = std::get<1>(data.infos[i].infos).data();
    }
    writes.push_back(write);
  }
  return writes;
}

// Numbers the bindings so that each one starts after the descriptors of those before it: counts of
// 1, 3 and 1 give numbers 0, 1 and 4. Vulkan permits the gaps, but the shaders have to declare
// these same numbers.
std::vector<vk::DescriptorSetLayoutBinding> RenderSubpass::consecutiveBindings(
    std::vector<BindingRequest> const& requests) {
  std::vector<vk::DescriptorSetLayoutBinding> bindings;
  std::uint32_t number = 0;
  for (BindingRequest const& request : requests) {
    bindings.emplace_back(number, request.type, request.count, request.stage);
    number += request.count;
  }
  return bindings;
}

// Demands the exact count, so a surplus texture is an error as much as a missing one.
void RenderSubpass::checkTextures(const char* step, std::size_t expected,
                                  std::vector<vk::ImageView> const& textures) {
  if (textures.size() != expected) {
    throw GpuError(std::string("Wrong texture for step ") + step + ". Expected " +
                   std::to_string(expected) + " was " + std::to_string(textures.size()));
  }
}

// Creates the set layout, the pipeline layout and the pipeline in the order they depend on each
// other, and keeps all three in members. The index must be the position of this subpass in
// `renderPass`; it is also stored for descriptorInfo to return. The size of the viewport is built
// in, so a pipeline fits one tile size only.
void RenderSubpass::buildPipeline(std::uint64_t index, VulkanBase& base, vk::RenderPass renderPass,
                                  std::uint64_t tileSize, PipelineDescription const& description) {
  m_index = index;
  vk::Device device = base.device();
  m_bindings = description.bindings;
  m_descriptorSetLayout =
      device.createDescriptorSetLayoutUnique(vk::DescriptorSetLayoutCreateInfo({}, m_bindings));
  const vk::DescriptorSetLayout setLayout = *m_descriptorSetLayout;
  m_pipelineLayout = device.createPipelineLayoutUnique(
      vk::PipelineLayoutCreateInfo({}, setLayout, description.pushConstantRanges));

  std::vector<vk::SpecializationMapEntry> entries;
  for (std::uint32_t i = 0; i < description.specialization.size(); ++i) {
    // Constant id i lies at byte offset 4 * i. Five values give offsets 0, 4, 8, 12 and 16 and 20
    // bytes of data, so the order in the list alone decides which constant gets which value.
    entries.emplace_back(i, 4 * i, 4);
  }
  const vk::SpecializationInfo specialization(asU32(entries.size()), entries.data(),
                                              description.specialization.size() * 4,
                                              description.specialization.data());

  std::vector<vk::PipelineShaderStageCreateInfo> stages = {
      vk::PipelineShaderStageCreateInfo({}, Stage::eVertex, description.vertexShader, "main")};
  // Without a fragment shader only depth is produced. The constants go to the fragment stage
  // alone; a vertex program would not see them.
  if (description.fragmentShader) {
    stages.emplace_back(vk::PipelineShaderStageCreateFlags{}, Stage::eFragment,
                        description.fragmentShader, "main",
                        entries.empty() ? nullptr : &specialization);
  }

  const vk::VertexInputBindingDescription vertexBinding(0, description.vertexStride,
                                                        vk::VertexInputRate::eVertex);
  vk::PipelineVertexInputStateCreateInfo vertexInput;
  // Without attributes the vertex input stays empty and draws need no vertex buffer, which is how
  // the blends run. Otherwise the state points to vertexBinding, which therefore lives outside
  // this block.
  if (!description.vertexAttributes.empty()) {
    vertexInput =
        vk::PipelineVertexInputStateCreateInfo({}, vertexBinding, description.vertexAttributes);
  }
  const vk::PipelineInputAssemblyStateCreateInfo inputAssembly(
      {}, vk::PrimitiveTopology::eTriangleList, VK_FALSE);
  const float side = static_cast<float>(tileSize);
  const vk::Viewport viewport(0.0f, 0.0f, side, side, 0.0f, 1.0f);
  const vk::Rect2D scissor({0, 0}, {asU32(tileSize), asU32(tileSize)});
  const vk::PipelineViewportStateCreateInfo viewportState({}, viewport, scissor);
  // Culling is off, so a triangle is drawn whichever way its corners wind.
  const vk::PipelineRasterizationStateCreateInfo rasterization(
      {}, VK_FALSE, VK_FALSE, vk::PolygonMode::eFill, vk::CullModeFlagBits::eNone,
      vk::FrontFace::eCounterClockwise, VK_FALSE, 0.0f, 0.0f, 0.0f, 1.0f);
  const vk::PipelineMultisampleStateCreateInfo multisample({}, vk::SampleCountFlagBits::e1);
  vk::PipelineDepthStencilStateCreateInfo depth;
  // Test and write are switched together: a subpass that tests depth also stores the depth of the
  // fragments that pass.
  depth.depthTestEnable = description.depthTestEnable;
  depth.depthWriteEnable = description.depthTestEnable;
  depth.depthCompareOp = description.depthCompareOp;
  using C = vk::ColorComponentFlagBits;
  vk::PipelineColorBlendAttachmentState attachment;
  attachment.colorWriteMask = C::eR | C::eG | C::eB | C::eA;
  // Colours are summed and alpha takes the larger value: a stored 0.3 with alpha 0.8 and a new 0.2
  // with alpha 0.5 give 0.5 with alpha 0.8. Such sums are only right on an attachment that was
  // cleared to zero beforehand.
  if (description.blendEnable) {
    attachment.blendEnable = VK_TRUE;
    attachment.srcColorBlendFactor = vk::BlendFactor::eOne;
    attachment.dstColorBlendFactor = vk::BlendFactor::eOne;
    attachment.colorBlendOp = vk::BlendOp::eAdd;
    attachment.srcAlphaBlendFactor = vk::BlendFactor::eOne;
    attachment.dstAlphaBlendFactor = vk::BlendFactor::eOne;
    attachment.alphaBlendOp = vk::BlendOp::eMax;
  }
  // All slots share one state, which Vulkan demands unless the independentBlend feature is
  // enabled. The length has to equal the colour reference count of the subpass.
  const std::vector<vk::PipelineColorBlendAttachmentState> attachments(
      description.colorAttachmentCount, attachment);
  const vk::PipelineColorBlendStateCreateInfo colorBlend({}, VK_FALSE, vk::LogicOp::eCopy,
                                                         attachments);
  // The scissor is dynamic, so the rectangle given above is not used and each command buffer must
  // call setScissor before it draws. MappingCommand does so ahead of its mapping calls.
  const vk::DynamicState dynamic = vk::DynamicState::eScissor;
  const vk::PipelineDynamicStateCreateInfo dynamicState({}, dynamic);

  // This struct holds pointers to the local states above, so they must all stay in scope until the
  // create call has returned.
  const vk::GraphicsPipelineCreateInfo info({}, stages, &vertexInput, &inputAssembly, nullptr,
                                            &viewportState, &rasterization, &multisample, &depth,
                                            &colorBlend, &dynamicState, *m_pipelineLayout,
                                            renderPass, asU32(index));
  vk::ResultValue<vk::UniquePipeline> created = device.createGraphicsPipelineUnique(nullptr, info);
  if (created.result != vk::Result::eSuccess) {
    throw GpuError("Failed to create pipeline: " + vk::to_string(created.result));
  }
  m_pipeline = std::move(created.value);
}

// Returns one subpass per config in the order given, which lets a position in the list serve as
// the subpass index. Exceptions from the constructors pass through, such as std::invalid_argument
// for a bad deghosting count.
std::vector<std::unique_ptr<RenderSubpass>> createSubpasses(
    std::vector<SubpassConfig> const& configs) {
  std::vector<std::unique_ptr<RenderSubpass>> subpasses;
  for (SubpassConfig const& config : configs) {
    // A variant left empty by a failed assignment matches no get_if below and would end in
    // std::bad_variant_access; this turns it into a GpuError.
    if (config.valueless_by_exception()) throw GpuError("Invalid render subpass config");
    if (auto const* mapping = std::get_if<MappingConfig>(&config)) {
      switch (mapping->type) {
        case MappingType::Mesh:
          subpasses.push_back(std::make_unique<MeshRenderSubpass>());
          break;
        case MappingType::MeshMap:
          subpasses.push_back(std::make_unique<MeshMapRenderSubpass>(*mapping));
          break;
        case MappingType::DsmMap:
          subpasses.push_back(std::make_unique<DsmMapRenderSubpass>(*mapping));
          break;
        case MappingType::DsmOcclusionQuery:
          subpasses.push_back(std::make_unique<DsmOcclusionQueryRenderSubpass>(*mapping));
          break;
        // Catches a value outside the listed types, so that a mapping config cannot drop out of
        // the list unnoticed and shift the positions of those after it.
        default:
          throw GpuError("Invalid render subpass config");
      }
    } else if (auto const* sampling = std::get_if<SamplingConfig>(&config)) {
      subpasses.push_back(std::make_unique<SampleRenderSubpass>(*sampling));
    } else {
      // Neither of the two types above matched, so std::get cannot throw here as long as the
      // variant has just these three alternatives; a fourth would need its own branch.
      BlendingConfig const& blending = std::get<BlendingConfig>(config);
      switch (blending.type) {
        case BlendingType::Fast:
          subpasses.push_back(std::make_unique<BlendRenderSubpass>());
          break;
        case BlendingType::Full:
          subpasses.push_back(std::make_unique<BlendFullRenderSubpass>());
          break;
        case BlendingType::Deghost:
          subpasses.push_back(std::make_unique<DeghostBlendRenderSubpass>(blending));
          break;
        default:
          throw GpuError("Invalid render subpass config");
      }
    }
  }
  return subpasses;
}

}  // namespace quarn::vulkan
