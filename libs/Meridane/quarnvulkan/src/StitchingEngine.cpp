/*
 * Builds the mapping, sampling and blending render passes of the tile renderer, plus a compute
 * pipeline for DSM occlusion, and records their commands. The constructor does the expensive work
 * once; afterwards the const methods only read that state, while images and descriptor sets belong
 * to the caller. A caller creates a frame and a descriptor pool, allocates groups of sets from it,
 * points the sets at images and buffers, and then records commands that bind them. Within a group,
 * sets are ordered by subpass, or by pyramid step for occlusion, and the update and command
 * methods rely on that order.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/ShaderModules.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/Vertex.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <map>
#include <stdexcept>

namespace quarn::vulkan {

namespace {

// Vulkan requires the stages given to pushConstants to match those of the range in the pipeline
// layout, so this has to agree with the layouts the subpasses create.
constexpr vk::ShaderStageFlags kPushStages =
    vk::ShaderStageFlagBits::eVertex | vk::ShaderStageFlagBits::eFragment;

// The subpasses of one pass with their attachment references, before any Vulkan object is
// made: building all three first reports a bad configuration without a half-built engine.
struct PreparedPass {
  // Not owned: it points at the argument of prepare, which must outlive this struct.
  RenderPassConfig const* config;
  std::vector<std::unique_ptr<RenderSubpass>> subpasses;
};

// Keeps the address of config, so it must not be called with a temporary.
PreparedPass prepare(RenderPassConfig const& config) {
  PreparedPass pass{&config, createSubpasses(config.subpasses)};
  for (auto& subpass : pass.subpasses) subpass->setAttachmentReferences(config.attachments);
  return pass;
}

// Vulkan allows unnormalised coordinates only with equal min and mag filters, nearest mipmapping,
// clamped addressing, no anisotropy or comparison, and both LOD limits at 0. The sampling pass
// depends on all of these, so changing a shared argument such as the filter or address mode for
// the mapping pass can make the other sampler invalid.
vk::UniqueSampler passSampler(VulkanBase& base, std::uint64_t pass) {
  // The mapping pass reads the DSM with normalised coordinates at any pyramid level, the
  // sampling pass reads source images in texel units at level 0.
  const bool mapping = pass == 0;
  return base.device().createSamplerUnique(vk::SamplerCreateInfo(
      {}, vk::Filter::eNearest, vk::Filter::eNearest, vk::SamplerMipmapMode::eNearest,
      vk::SamplerAddressMode::eClampToEdge, vk::SamplerAddressMode::eClampToEdge,
      vk::SamplerAddressMode::eClampToEdge, 0.0f, VK_FALSE, 1.0f, VK_FALSE, vk::CompareOp::eAlways,
      0.0f, mapping ? 1000.0f : 0.0f, vk::BorderColor::eFloatTransparentBlack,
      mapping ? VK_FALSE : VK_TRUE));
}

// Opens the first subpass with inline contents, so the draws go straight into cmd and not into
// secondary command buffers. The caller has to end the render pass.
void beginPass(vk::CommandBuffer cmd, RenderPassData const& pass, vk::Framebuffer framebuffer,
               vk::Rect2D area, std::vector<vk::ClearValue> const& clearValues) {
  cmd.beginRenderPass(vk::RenderPassBeginInfo(*pass.renderPass, framebuffer, area, clearValues),
                      vk::SubpassContents::eInline);
}

}  // namespace

// The pipeline and its sampler live together in an optional member, so testing m_occlusion answers
// for both.
StitchingEngine::Occlusion::Occlusion(VulkanBase& base)
    : pipeline(base), sampler(createOcclusionSampler(base)) {}

// Checks and prepares everything that can be rejected without the device, then builds the passes
// in local variables and moves them into the members last. An exception at any point leaves no
// engine behind, and the unique handles release what was already made.
StitchingEngine::StitchingEngine(VulkanBase& base, std::size_t tileSize, GroundModelType type,
                                 GpuImplParams const& params)
    : m_groundModelType(type),
      m_tileSize(tileSize),
      m_nearestCameraCount(params.nearestCameraCount),
      m_layerCount(params.layerCount),
      m_occlusionPyramidLevels(params.occlusionPyramidLevels) {
  // The initialisers above merely copy values, so this check still comes before any use of them.
  params.check();
  if (tileSize == 0) throw std::invalid_argument("StitchingEngine: tile size must not be 0");
  const std::unique_ptr<EngineConfig> engineConfig = createEngineConfig(type, params.blendingType);
  const RenderPassConfig configs[3] = {engineConfig->mappingPass(params),
                                       engineConfig->samplingPass(params),
                                       engineConfig->blendingPass(params)};
  PreparedPass prepared[3] = {prepare(configs[0]), prepare(configs[1]), prepare(configs[2])};
  // Other ground models leave m_occlusion empty, which turns the occlusion methods into no-ops or
  // empty results.
  if (type == GroundModelType::Dsm) m_occlusion.emplace(base);

  // Deghosting indexes input-attachment arrays; where the device cannot, its blending pass
  // gets no pipeline and the tiles go to the CPU blender.
  const bool blendPipeline = params.blendingType != BlendingType::Deghost ||
                             base.supportsGpuDeghosting(params.nearestCameraCount);
  // The modules are needed only while pipelines are being created. Vulkan lets them be destroyed
  // afterwards, so the cache can end with the constructor; until then, subpasses that name the
  // same shader share one module.
  ShaderModuleCache cache;
  RenderPassData built[3];
  for (std::uint64_t p = 0; p < 3; ++p) {
    RenderPassData& pass = built[p];
    pass.attachments = configs[p].attachments;
    pass.subpasses = std::move(prepared[p].subpasses);
    // The create info below stores pointers to these vectors, so they must be named variables that
    // live until the render pass exists.
    const std::vector<vk::AttachmentDescription> descriptions = pass.attachments.descriptions();
    std::vector<vk::SubpassDescription> subpasses;
    for (auto const& subpass : pass.subpasses) subpasses.push_back(subpass->subpassDescription());
    pass.renderPass = base.device().createRenderPassUnique(
        vk::RenderPassCreateInfo({}, descriptions, subpasses, configs[p].dependencies));
    // Passes 0 and 1 get their pipelines in every case. Only pass 2 may go without, and its render
    // pass is still created because createFrame dereferences all three.
    if (p < 2 || blendPipeline) {
      for (std::uint64_t i = 0; i < pass.subpasses.size(); ++i) {
        pass.subpasses[i]->createPipeline(i, base, cache, *pass.renderPass, tileSize);
      }
    }
    // The blending pass gets no sampler, and updateDescriptorSetBlending passes a null one to
    // match.
    if (p < 2) pass.sampler = passSampler(base, p);
  }
  m_mapping = std::move(built[0]);
  m_sampling = std::move(built[1]);
  m_blending = std::move(built[2]);
}

// Looking at the first subpass is enough, since the constructor creates pipelines for the whole
// blending pass or for none of it.
bool StitchingEngine::blendsOnGpu() const {
  return !m_blending.subpasses.empty() && m_blending.subpasses[0]->hasPipeline();
}

// Passes the render pass handles without giving up ownership; the engine keeps them.
Frame StitchingEngine::createFrame(VulkanBase& base) const {
  return Frame(base, m_mapping.attachments, m_sampling.attachments, m_blending.attachments,
               *m_mapping.renderPass, *m_sampling.renderPass, *m_blending.renderPass, m_tileSize,
               m_layerCount);
}

// Adds up descriptors per type and sets over all passes. For example, a mapping subpass with one
// binding of 2 descriptors and counts.mapping of 3 adds 6 descriptors of that type and 3 sets. The
// sums stay in 64 bits until asU32 narrows them at the end.
StitchingEngine::PoolSizes StitchingEngine::poolSizes(DescriptorSetCounts const& counts) const {
  // Keyed by type so that bindings of the same type in different passes merge into one pool size.
  std::map<vk::DescriptorType, std::uint64_t> totals;
  std::uint64_t maxSets = 0;
  const std::pair<RenderPassData const*, std::uint64_t> passes[3] = {
      {&m_mapping, counts.mapping}, {&m_sampling, counts.sampling}, {&m_blending, counts.blending}};
  for (auto const& [pass, count] : passes) {
    for (auto const& subpass : pass->subpasses) {
      // A subpass without a pipeline has no bindings; its set is counted all the same.
      for (vk::DescriptorSetLayoutBinding const& binding : subpass->descriptorBindings()) {
        totals[binding.descriptorType] += std::uint64_t(binding.descriptorCount) * count;
      }
      maxSets += count;
    }
  }
  // Each requested occlusion group holds one set per pyramid level, hence the extra factor. With 2
  // bindings of one descriptor each, 4 levels and a count of 3, each binding adds 12 descriptors
  // and maxSets grows by 24, although createDescriptorSetsOcclusion takes 12 sets.
  if (m_occlusion && counts.occlusion != 0 && m_occlusionPyramidLevels != 0) {
    auto const& bindings = m_occlusion->pipeline.bindings();
    for (vk::DescriptorSetLayoutBinding const& binding : bindings) {
      totals[binding.descriptorType] +=
          std::uint64_t(binding.descriptorCount) * counts.occlusion * m_occlusionPyramidLevels;
    }
    // One set per step would do; counting every binding leaves room to spare.
    maxSets += bindings.size() * m_occlusionPyramidLevels * counts.occlusion;
  }
  PoolSizes pool;
  pool.maxSets = asU32(maxSets);
  for (auto const& [type, total] : totals) pool.sizes.emplace_back(type, asU32(total));
  return pool;
}

// The pool is created without the flag for freeing single sets, so sets return to it only when the
// whole pool is reset or destroyed. The counts must cover every group later allocated from it.
vk::UniqueDescriptorPool StitchingEngine::createDescriptorPool(
    VulkanBase& base, DescriptorSetCounts const& counts) const {
  const PoolSizes pool = poolSizes(counts);
  return base.device().createDescriptorPoolUnique(
      vk::DescriptorPoolCreateInfo({}, pool.maxSets, pool.sizes));
}

// Returns count groups, each with one set per layout in the order of layouts. The handles belong
// to the pool and become invalid with it.
std::vector<std::vector<vk::DescriptorSet>> StitchingEngine::allocateGroups(
    VulkanBase& base, vk::DescriptorPool pool, std::size_t count,
    std::vector<vk::DescriptorSetLayout> const& layouts) const {
  std::vector<std::vector<vk::DescriptorSet>> groups(count);
  // Vulkan does not accept an allocation of zero sets. The caller still gets count groups, all of
  // them empty.
  if (layouts.empty()) return groups;
  for (std::vector<vk::DescriptorSet>& group : groups) {
    group = base.device().allocateDescriptorSets(vk::DescriptorSetAllocateInfo(pool, layouts));
    if (group.size() != layouts.size()) throw GpuError("Failed to create descriptor sets");
  }
  return groups;
}

namespace {

// Lists the layouts in subpass order, which is what makes sets.at(i) the set of subpass i.
// Subpasses without a pipeline are left out, so a blending pass that has none yields empty groups.
std::vector<vk::DescriptorSetLayout> layoutsOf(RenderPassData const& pass) {
  std::vector<vk::DescriptorSetLayout> layouts;
  for (auto const& subpass : pass.subpasses) {
    if (subpass->hasPipeline()) layouts.push_back(subpass->descriptorLayout());
  }
  return layouts;
}

}  // namespace

// Every step of the pyramid uses the same layout but needs its own set, because each one reads and
// writes different levels. Without occlusion the outer vector itself is empty, unlike the other
// passes, which return count empty groups; do not index the result before checking.
std::vector<std::vector<vk::DescriptorSet>> StitchingEngine::createDescriptorSetsOcclusion(
    VulkanBase& base, vk::DescriptorPool pool, std::size_t count) const {
  if (!m_occlusion || m_occlusionPyramidLevels == 0) return {};
  const std::vector<vk::DescriptorSetLayout> layouts(m_occlusionPyramidLevels,
                                                     m_occlusion->pipeline.descriptorSetLayout());
  return allocateGroups(base, pool, count, layouts);
}

std::vector<std::vector<vk::DescriptorSet>> StitchingEngine::createDescriptorSetsMapping(
    VulkanBase& base, vk::DescriptorPool pool, std::size_t count) const {
  return allocateGroups(base, pool, count, layoutsOf(m_mapping));
}

std::vector<std::vector<vk::DescriptorSet>> StitchingEngine::createDescriptorSetsSampling(
    VulkanBase& base, vk::DescriptorPool pool, std::size_t count) const {
  return allocateGroups(base, pool, count, layoutsOf(m_sampling));
}

std::vector<std::vector<vk::DescriptorSet>> StitchingEngine::createDescriptorSetsBlending(
    VulkanBase& base, vk::DescriptorPool pool, std::size_t count) const {
  return allocateGroups(base, pool, count, layoutsOf(m_blending));
}

// Set i reads level i through binding 0 and writes level i + 1 through binding 1. Three sets
// therefore read levels 0, 1, 2 and write levels 1, 2, 3, so the DSM image needs one more mip
// level than there are sets.
void StitchingEngine::updateDescriptorSetOcclusion(VulkanBase& base, Image& dsm,
                                                   std::vector<vk::DescriptorSet>& sets) const {
  if (!m_occlusion || sets.empty()) return;
  std::vector<vk::DescriptorImageInfo> images;
  images.reserve(2 * sets.size());  // the writes point into it
  std::vector<vk::WriteDescriptorSet> writes;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    // The layouts named in these writes must be the actual ones at dispatch time. occlusionCommand
    // keeps to this by moving each level to eGeneral for writing and then to
    // eShaderReadOnlyOptimal for the next step.
    images.emplace_back(*m_occlusion->sampler, dsm.viewForLayer(0, i),
                        vk::ImageLayout::eShaderReadOnlyOptimal);
    writes.emplace_back(sets[i], 0, 0, 1, vk::DescriptorType::eCombinedImageSampler,
                        &images.back());
    // Vulkan ignores the sampler for a storage image; only the view and the layout count here.
    images.emplace_back(*m_occlusion->sampler, dsm.viewForLayer(0, i + 1),
                        vk::ImageLayout::eGeneral);
    writes.emplace_back(sets[i], 1, 0, 1, vk::DescriptorType::eStorageImage, &images.back());
  }
  base.device().updateDescriptorSets(writes, {});
}

// Shared by the three graphics passes; arguments a pass has no use for arrive as null handles, an
// empty list or a default Buffer. The sets must not be in use by pending command buffers while
// they are rewritten.
void StitchingEngine::writePassSets(VulkanBase& base, RenderPassData const& pass, Frame& frame,
                                    std::uint64_t layer, Buffer const& cameraBuffer,
                                    vk::Buffer uniformBuffer,
                                    std::vector<vk::ImageView> const& textures, vk::Sampler sampler,
                                    std::vector<vk::DescriptorSet>& sets) const {
  std::vector<DescriptorInfoData> data;
  for (auto const& subpass : pass.subpasses) {
    // Leaves before anything is written. The group is empty in that case, so sets.at below would
    // throw.
    if (!subpass->hasPipeline()) return;
    data.push_back(
        subpass->descriptorInfo(frame, layer, cameraBuffer, uniformBuffer, textures, sampler));
  }
  // Writes are built in a second loop, once data has stopped growing, so that pointers into its
  // elements stay valid until updateDescriptorSets has run.
  std::vector<vk::WriteDescriptorSet> writes;
  for (auto const& subpass : pass.subpasses) {
    // data was filled in list order, so index() must equal the subpass's position in the pass. The
    // constructor hands that same position to createPipeline.
    const std::uint64_t i = subpass->index();
    const std::vector<vk::WriteDescriptorSet> subpassWrites =
        RenderSubpass::writeDescriptor(subpass->descriptorBindings(), data.at(i), sets.at(i));
    writes.insert(writes.end(), subpassWrites.begin(), subpassWrites.end());
  }
  base.device().updateDescriptorSets(writes, {});
}

void StitchingEngine::updateDescriptorSetMapping(VulkanBase& base, Frame& frame, Image& dsm,
                                                 Buffer& cameraBuffer,
                                                 std::vector<vk::DescriptorSet>& sets) const {
  // Only the DSM variant samples a texture. It binds the view of the full layer rather than of one
  // level, since its sampler may choose among the pyramid levels.
  if (m_groundModelType == GroundModelType::Dsm) {
    writePassSets(base, m_mapping, frame, 0, cameraBuffer, nullptr, {dsm.viewForFullLayer(0)},
                  *m_mapping.sampler, sets);
  } else {
    writePassSets(base, m_mapping, frame, 0, cameraBuffer, nullptr, {}, nullptr, sets);
  }
}

// Binds level 0 of the source image, the only level the sampling pass's sampler can reach.
void StitchingEngine::updateDescriptorSetSampling(VulkanBase& base, Frame& frame,
                                                  Image& sourceImage, vk::Buffer uniformBuffer,
                                                  std::vector<vk::DescriptorSet>& sets) const {
  writePassSets(base, m_sampling, frame, 0, Buffer(), uniformBuffer,
                {sourceImage.viewForLayer(0, 0)}, *m_sampling.sampler, sets);
}

// Unlike the other two updates, this one depends on the layer, so the sets must be updated for the
// same layer that blendingCommand later draws.
void StitchingEngine::updateDescriptorSetBlending(VulkanBase& base, Frame& frame, std::size_t layer,
                                                  std::vector<vk::DescriptorSet>& sets) const {
  writePassSets(base, m_blending, frame, layer, Buffer(), nullptr, {}, nullptr, sets);
}

// Records the pyramid from fine to coarse, each step reading what the previous one wrote. No
// barrier here touches level 0, so it must already be in eShaderReadOnlyOptimal. Dispatches are
// not allowed inside a render pass, so record this before the mapping pass begins. levels must not
// exceed the number of sets, or sets.at throws.
void StitchingEngine::occlusionCommand(VulkanBase& base, vk::CommandBuffer cmd,
                                       std::vector<vk::DescriptorSet>& sets, Image const& dsm,
                                       std::size_t levels) const {
  if (!m_occlusion) return;
  using S = vk::PipelineStageFlagBits;
  using A = vk::AccessFlagBits;
  cmd.bindPipeline(vk::PipelineBindPoint::eCompute, m_occlusion->pipeline.pipeline());
  for (std::size_t i = 0; i < levels; ++i) {
    // Starting from eUndefined lets the driver discard the level's old contents, so the pyramid
    // can be rebuilt without knowing which layout it was left in.
    dsm.recordImageMemoryBarrier(base, cmd, {}, A::eShaderWrite, vk::ImageLayout::eUndefined,
                                 vk::ImageLayout::eGeneral, QueueType::Graphics,
                                 QueueType::Graphics, 0, i + 1, S::eTopOfPipe, S::eComputeShader);
    cmd.bindDescriptorSets(vk::PipelineBindPoint::eCompute, m_occlusion->pipeline.pipelineLayout(),
                           0, sets.at(i), {});
    // This is the size of the source level i, not of the level being written. For a 1024 by 512
    // DSM, i = 3 gives 128 by 64 and a dispatch of 4 by 2 groups. The lower limit of 1 matters for
    // narrow images, where the shift would reach 0 and a dispatch with a zero count does no work.
    const std::array<std::uint32_t, 2> size = {std::max(1u, dsm.extent2D().width >> i),
                                               std::max(1u, dsm.extent2D().height >> i)};
    // With no memory barriers attached, this orders execution only. Making the written texels
    // visible is the job of the image barrier at the end of the loop.
    cmd.pipelineBarrier(S::eComputeShader, S::eComputeShader, vk::DependencyFlagBits::eByRegion, {},
                        {}, {});
    cmd.pushConstants(m_occlusion->pipeline.pipelineLayout(), vk::ShaderStageFlagBits::eCompute, 0,
                      sizeof size, size.data());
    cmd.dispatch(std::max(1u, size[0] >> 5), std::max(1u, size[1] >> 5), 1);
    // Makes level i + 1 readable for the next dispatch and puts it in the layout its descriptor
    // declares. Without it, the next step could read the level before the writes have arrived.
    dsm.recordImageMemoryBarrier(base, cmd, A::eShaderWrite, A::eShaderRead,
                                 vk::ImageLayout::eGeneral, vk::ImageLayout::eShaderReadOnlyOptimal,
                                 QueueType::Graphics, QueueType::Graphics, 0, i + 1,
                                 S::eComputeShader, S::eComputeShader);
  }
}

// Holds the whole mapping pass except the geometry: bindAndDraw is called once per subpass, after
// pipeline and sets are bound, and has to bind its buffers and draw. The callback must not end the
// pass or advance the subpass, because the loop does both.
void StitchingEngine::recordMappingSubpasses(
    vk::CommandBuffer cmd, Frame& frame, PushConstants const& pcs,
    std::vector<vk::DescriptorSet>& sets, std::optional<vk::Rect2D> const& renderArea,
    bool clearEverySubpass, bool clear, std::function<void(std::size_t)> const& bindAndDraw) const {
  const std::vector<vk::ClearValue> clearValues = m_mapping.attachments.clearValues();
  const vk::Rect2D area =
      renderArea ? *renderArea : vk::Rect2D({0, 0}, frame.nearestImage(0).extent2D());
  beginPass(cmd, m_mapping, frame.frameBufferMapping(), area, clearValues);
  const std::size_t count = m_mapping.subpasses.size();
  // On the DSM each rank owns the same number of subpasses, the first of which clears.
  const std::size_t clearEvery =
      clearEverySubpass || m_nearestCameraCount == 0 ? 1 : count / m_nearestCameraCount;
  for (std::size_t i = 0; i < count; ++i) {
    RenderSubpass const& subpass = *m_mapping.subpasses[i];
    // Every subpass has its own pipeline layout, so constants and sets are supplied again for each
    // one instead of counting on the layouts being compatible.
    cmd.pushConstants(subpass.pipelineLayout(), kPushStages, 0, sizeof pcs, &pcs);
    // Clearing by command limits the effect to area and to this subpass's attachments; pixels
    // outside a given renderArea are not touched. The emptiness test is there because Vulkan does
    // not allow zero attachments.
    if (clear && i % clearEvery == 0) {
      const std::vector<vk::ClearAttachment> clears = subpass.clearAttachments(
          clearValues, vk::ImageAspectFlagBits::eColor | vk::ImageAspectFlagBits::eDepth);
      const std::vector<vk::ClearRect> rects(clears.size(), vk::ClearRect(area, 0, 1));
      if (!clears.empty()) cmd.clearAttachments(clears, rects);
    }
    cmd.bindPipeline(vk::PipelineBindPoint::eGraphics, subpass.pipeline());
    cmd.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, subpass.pipelineLayout(), 0,
                           sets.at(i), {});
    bindAndDraw(i);
    // A render pass may end only in its last subpass. With count 3 this advances after 0 and 1,
    // but not after 2.
    if (i + 1 < count) cmd.nextSubpass(vk::SubpassContents::eInline);
  }
  cmd.endRenderPass();
}

// Draws the same indexed geometry in each subpass, so what differs between them comes from the
// pipelines and sets. Clearing happens once per rank, at that rank's first subpass.
void StitchingEngine::mappingCommand(vk::CommandBuffer cmd, Frame& frame, vk::Buffer vertexBuffer,
                                     vk::Buffer indexBuffer, PushConstants const& pcs,
                                     std::vector<vk::DescriptorSet>& sets, std::size_t indexCount,
                                     std::optional<vk::Rect2D> const& renderArea,
                                     bool clear) const {
  const std::uint32_t indices = asU32(indexCount);
  recordMappingSubpasses(cmd, frame, pcs, sets, renderArea, false, clear, [&](std::size_t) {
    cmd.bindVertexBuffers(0, vertexBuffer, vk::DeviceSize(0));
    cmd.bindIndexBuffer(indexBuffer, 0, vk::IndexType::eUint32);
    cmd.drawIndexed(indices, 1, 0, 0, 0);
  });
}

// Subpass 0 draws the mesh and all later ones draw the camera geometry. Here every subpass clears
// its own attachments when clear is set, as passing true for clearEverySubpass makes the interval
// 1.
void StitchingEngine::mappingCommandMesh(
    vk::CommandBuffer cmd, Frame& frame, vk::Buffer cameraVertexBuffer,
    vk::Buffer cameraIndexBuffer, vk::Buffer meshVertexBuffer, vk::Buffer meshIndexBuffer,
    PushConstants const& pcs, std::vector<vk::DescriptorSet>& sets, std::size_t cameraIndexCount,
    std::size_t meshIndexCount, std::optional<vk::Rect2D> const& renderArea, bool clear) const {
  const std::uint32_t cameraIndices = asU32(cameraIndexCount);
  const std::uint32_t meshIndices = asU32(meshIndexCount);
  recordMappingSubpasses(cmd, frame, pcs, sets, renderArea, true, clear, [&](std::size_t i) {
    const bool mesh = i == 0;
    cmd.bindVertexBuffers(0, mesh ? meshVertexBuffer : cameraVertexBuffer, vk::DeviceSize(0));
    cmd.bindIndexBuffer(mesh ? meshIndexBuffer : cameraIndexBuffer, 0, vk::IndexType::eUint32);
    cmd.drawIndexed(mesh ? meshIndices : cameraIndices, 1, 0, 0, 0);
  });
}

// Draws one camera quad into the framebuffer of the given layer. firstIndex counts indices, not
// bytes, and the vertex offset is 0, so the index buffer must hold positions that are absolute
// within the vertex buffer. The sets must come from updateDescriptorSetSampling for the image
// being drawn.
void StitchingEngine::samplingCommand(vk::CommandBuffer cmd, Frame& frame, std::size_t layer,
                                      vk::Buffer vertexBuffer, vk::Buffer indexBuffer,
                                      PushConstants const& pcs,
                                      std::vector<vk::DescriptorSet>& sets,
                                      std::size_t firstIndex) const {
  const std::uint32_t first = asU32(firstIndex);
  beginPass(cmd, m_sampling, frame.frameBufferSampling(layer),
            vk::Rect2D({0, 0}, frame.nearestMap(0).extent2D()),
            m_sampling.attachments.clearValues());
  for (std::size_t i = 0; i < m_sampling.subpasses.size(); ++i) {
    RenderSubpass const& subpass = *m_sampling.subpasses[i];
    cmd.pushConstants(subpass.pipelineLayout(), kPushStages, 0, sizeof pcs, &pcs);
    cmd.bindPipeline(vk::PipelineBindPoint::eGraphics, subpass.pipeline());
    cmd.bindVertexBuffers(0, vertexBuffer, vk::DeviceSize(0));
    cmd.bindIndexBuffer(indexBuffer, 0, vk::IndexType::eUint32);
    cmd.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, subpass.pipelineLayout(), 0,
                           sets.at(i), {});
    cmd.drawIndexed(asU32(kCameraQuadIndices.size()), 1, first, 0, 0);
    if (i + 1 < m_sampling.subpasses.size()) cmd.nextSubpass(vk::SubpassContents::eInline);
  }
  cmd.endRenderPass();
}

void StitchingEngine::blendingCommand(vk::CommandBuffer cmd, Frame& frame, std::size_t layer,
                                      std::vector<vk::DescriptorSet>& sets) const {
  // Thrown before the render pass begins, so the command buffer is not left with an open pass.
  // Callers can ask blendsOnGpu first.
  if (!blendsOnGpu()) {
    throw std::logic_error(
        "StitchingEngine: this device cannot blend on the GPU; blend the tiles on the CPU");
  }
  RenderSubpass const& subpass = *m_blending.subpasses[0];
  beginPass(cmd, m_blending, frame.frameBufferBlending(layer),
            vk::Rect2D({0, 0}, frame.compositeImage().extent2D()),
            m_blending.attachments.clearValues());
  cmd.bindPipeline(vk::PipelineBindPoint::eGraphics, subpass.pipeline());
  // Binds the entire group at once, starting at set 0, because only subpass 0 is recorded; the
  // other passes bind one set per subpass.
  cmd.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, subpass.pipelineLayout(), 0, sets, {});
  // No vertex or index buffer is bound, so the vertex shader has to place the three vertices by
  // itself.
  cmd.draw(3, 1, 0, 0);
  cmd.endRenderPass();
}

// Discards the old contents, clears, and leaves the image ready for use as a colour attachment.
// Vulkan permits this clear only outside a render pass, and the image must have been created with
// transfer destination usage.
void clearColorImage(VulkanBase& base, vk::CommandBuffer cmd, Image& image,
                     vk::ClearColorValue const& value) {
  recordImageBarrier(base, cmd, image, MemoryTransition::UndefinedToTransferDst);
  cmd.clearColorImage(image.image(), vk::ImageLayout::eTransferDstOptimal, value,
                      image.subresourceRange());
  recordImageBarrier(base, cmd, image, MemoryTransition::TransferDstToColorAttachment);
}

// Covers the buffer from offset 0 through its full memorySize. The ignored queue families mean
// that no ownership transfer takes place, so it orders accesses but does not hand the buffer to
// another queue family.
void recordBufferMemoryBarrier(vk::CommandBuffer cmd, Buffer& buffer, vk::AccessFlagBits srcAccess,
                               vk::AccessFlagBits dstAccess, vk::PipelineStageFlagBits srcStage,
                               vk::PipelineStageFlagBits dstStage) {
  const vk::BufferMemoryBarrier barrier(srcAccess, dstAccess, VK_QUEUE_FAMILY_IGNORED,
                                        VK_QUEUE_FAMILY_IGNORED, buffer.buffer(), 0,
                                        buffer.memorySize());
  cmd.pipelineBarrier(srcStage, dstStage, {}, {}, barrier, {});
}

}  // namespace quarn::vulkan
