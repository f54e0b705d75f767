/*
 * Describes, as plain data, the mapping, sampling and blending render passes for each pairing of
 * ground model (mesh or DSM) and blending type (fast, full or deghosting). createEngineConfig
 * picks the variant, whose pass methods put together attachments from the info functions, a list
 * of subpasses and the dependencies between them. Dependencies name subpasses by position in that
 * list, so inserting or moving a subpass means renumbering them. Images carry results from one
 * pass to the next, so formats and layouts have to agree on both sides. Nothing here creates a
 * Vulkan object or keeps state between calls.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/EngineConfig.h"

#include "Meridane/quarnvulkan/include/quarnvulkan/Errors.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/helper.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quarn::vulkan {

namespace {

using Usage = vk::ImageUsageFlagBits;
using L = vk::ImageLayout;

// Transfer source is what permits copying the image out after rendering. Transfer destination
// permits filling it with a clear or copy command outside a render pass, which matters for
// attachments that are loaded rather than cleared.
const vk::ImageUsageFlags kReadBackColor =
    Usage::eColorAttachment | Usage::eInputAttachment | Usage::eTransferSrc | Usage::eTransferDst;
// Without transfer source, images with this usage can be read by later subpasses but not copied
// from.
const vk::ImageUsageFlags kColor =
    Usage::eColorAttachment | Usage::eInputAttachment | Usage::eTransferDst;
const vk::ImageUsageFlags kDepth =
    Usage::eDepthStencilAttachment | Usage::eInputAttachment | Usage::eTransferDst;

// Single-sampled. The stencil operations are "don't care" because the depth format used in this
// file, D32Sfloat, has no stencil part. The image must really be in the `initial` layout when the
// pass begins, unless that is eUndefined.
vk::AttachmentDescription description(vk::Format format, vk::AttachmentLoadOp load,
                                      vk::AttachmentStoreOp store, vk::ImageLayout initial,
                                      vk::ImageLayout final) {
  return vk::AttachmentDescription({}, format, vk::SampleCountFlagBits::e1, load, store,
                                   vk::AttachmentLoadOp::eDontCare,
                                   vk::AttachmentStoreOp::eDontCare, initial, final);
}

// Written through the float member, but zero has the same bits as an integer, so this also suits
// the R16Uint and R8Uint attachments.
vk::ClearValue zero() { return vk::ClearValue(vk::ClearColorValue(std::array<float, 4>{})); }

// 1.0 is the far end of Vulkan's standard depth range, so a test that keeps the nearer value
// accepts the first fragment that lands on a pixel.
vk::ClearValue farDepth() { return vk::ClearValue(vk::ClearDepthStencilValue(1.0f, 0)); }

// For attachment types that have exactly one image, hence one clear value.
AttachmentInfo single(AttachmentType type, vk::ClearValue clear, vk::AttachmentDescription d,
                      vk::ImageUsageFlags usage, vk::ImageAspectFlags aspect,
                      std::uint64_t layers) {
  return AttachmentInfo(type, {clear}, d, usage, aspect, layers);
}

}  // namespace

// `count` is passed on only as the length of the clear list, one value per rank: a count of 3
// gives three entries of -1. As the load operation is eLoad, the render pass does not apply these
// values itself, so the images must be filled before it begins.
AttachmentInfo EngineConfig::infoNearestMap(std::uint64_t count, vk::AttachmentStoreOp store) {
  // -1 means that no camera was chosen; 0 could be taken for a camera index. The array is of
  // signed integers to match the R32Sint format.
  const vk::ClearValue none(vk::ClearColorValue(std::array<std::int32_t, 4>{-1, -1, -1, -1}));
  return AttachmentInfo(AttachmentType::NearestMap, std::vector<vk::ClearValue>(count, none),
                        description(vk::Format::eR32Sint, vk::AttachmentLoadOp::eLoad, store,
                                    L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
                        kReadBackColor, vk::ImageAspectFlagBits::eColor, 1);
}

// Rank 0 may start from a different weight than the other ranks. With a count of 3 and a first
// value of 65535, the ranks start at 65535, 0 and 0.
AttachmentInfo EngineConfig::infoBlendWeight(std::uint64_t count, vk::ClearValue const& first) {
  std::vector<vk::ClearValue> clears(count, zero());
  // The guard keeps a count of 0 from writing into an empty vector.
  if (count > 0) clears[0] = first;
  return AttachmentInfo(
      AttachmentType::BlendWeight, std::move(clears),
      description(vk::Format::eR16Uint, vk::AttachmentLoadOp::eLoad, vk::AttachmentStoreOp::eStore,
                  L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
      kReadBackColor, vk::ImageAspectFlagBits::eColor, 1);
}

// A single image with `layers` layers, loaded and stored each time so that the sum survives from
// one pass to the next.
AttachmentInfo EngineConfig::infoAccumulatedBlendWeight(std::uint64_t layers) {
  return single(AttachmentType::AccumulatedBlendWeight, zero(),
                description(vk::Format::eR32Sfloat, vk::AttachmentLoadOp::eLoad,
                            vk::AttachmentStoreOp::eStore, L::eColorAttachmentOptimal,
                            L::eColorAttachmentOptimal),
                kReadBackColor, vk::ImageAspectFlagBits::eColor, layers);
}

// The mesh altitude is a depth attachment, so it takes the depth usage, aspect and layout. The DSM
// altitude below is a colour attachment instead, and the two cannot share a description.
AttachmentInfo EngineConfig::infoMeshAltitude(vk::AttachmentStoreOp store) {
  return single(AttachmentType::MeshAltitude, farDepth(),
                description(vk::Format::eD32Sfloat, vk::AttachmentLoadOp::eLoad, store,
                            L::eDepthStencilAttachmentOptimal, L::eDepthStencilAttachmentOptimal),
                kDepth, vk::ImageAspectFlagBits::eDepth, 1);
}

AttachmentInfo EngineConfig::infoDsmAltitude(vk::AttachmentStoreOp store) {
  // NaN marks a pixel without elevation, since a finite number could be a real height. Code that
  // reads it must test for NaN, because ordinary comparisons with NaN are false.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return single(AttachmentType::DsmAltitude,
                vk::ClearValue(vk::ClearColorValue(std::array<float, 4>{nan, nan, nan, nan})),
                description(vk::Format::eR32Sfloat, vk::AttachmentLoadOp::eLoad, store,
                            L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
                kColor, vk::ImageAspectFlagBits::eColor, 1);
}

// Two clear values stand for two depth images. They are cleared at the start of each pass that
// attaches them, so distances do not carry over from an earlier pass, yet both images must already
// be in the shader-read layout when the pass begins.
AttachmentInfo EngineConfig::infoDistanceToCamera(vk::AttachmentStoreOp store) {
  return AttachmentInfo(AttachmentType::DistanceToCamera, {farDepth(), farDepth()},
                        description(vk::Format::eD32Sfloat, vk::AttachmentLoadOp::eClear, store,
                                    L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal),
                        kDepth, vk::ImageAspectFlagBits::eDepth, 1);
}

// Yields `count` images of `layers` layers each. The caller picks the layout the pass starts from,
// but the images always end as colour attachments.
AttachmentInfo EngineConfig::infoNearestImage(std::uint64_t count, vk::Format format,
                                              std::uint64_t layers, vk::AttachmentLoadOp load,
                                              vk::AttachmentStoreOp store,
                                              vk::ImageLayout initial) {
  return AttachmentInfo(AttachmentType::NearestImage, std::vector<vk::ClearValue>(count, zero()),
                        description(format, load, store, initial, L::eColorAttachmentOptimal),
                        kReadBackColor, vk::ImageAspectFlagBits::eColor, layers);
}

// The flag is needed only inside the mapping pass, where one subpass writes it and a later one
// reads it, so its contents are not stored at the end. They are loaded at the start, so the image
// needs defined contents by then.
AttachmentInfo EngineConfig::infoOcclusionFlag() {
  return single(AttachmentType::OcclusionFlag, zero(),
                description(vk::Format::eR8Uint, vk::AttachmentLoadOp::eLoad,
                            vk::AttachmentStoreOp::eDontCare, L::eShaderReadOnlyOptimal,
                            L::eShaderReadOnlyOptimal),
                kColor, vk::ImageAspectFlagBits::eColor, 1);
}

// The usage has no input-attachment bit: the composite can be rendered to and copied out, but not
// read by a subpass.
AttachmentInfo EngineConfig::infoCompositeImage(vk::Format format, std::uint64_t layers,
                                                vk::AttachmentLoadOp load,
                                                vk::AttachmentStoreOp store,
                                                vk::ImageLayout initial, vk::ImageLayout final) {
  return single(
      AttachmentType::CompositeImage, zero(), description(format, load, store, initial, final),
      Usage::eColorAttachment | Usage::eTransferSrc, vk::ImageAspectFlagBits::eColor, layers);
}

// `source` and `destination` are subpass positions or VK_SUBPASS_EXTERNAL. The braces list source
// and destination subpass, then the two stage masks, then the two access masks. No dependency
// flags are set, so each dependency covers the whole framebuffer and not just matching regions.
vk::SubpassDependency EngineConfig::dependency(DependencyType type, std::uint32_t source,
                                               std::uint32_t destination) {
  using S = vk::PipelineStageFlagBits;
  using A = vk::AccessFlagBits;
  // Depth may be written in either the early or the late test stage, so both have to be waited
  // for.
  const vk::PipelineStageFlags depthTests = S::eEarlyFragmentTests | S::eLateFragmentTests;
  switch (type) {
    case DependencyType::DepthWriteToInputRead:
      return {source,
              destination,
              depthTests,
              S::eFragmentShader,
              A::eDepthStencilAttachmentWrite,
              A::eInputAttachmentRead};
    case DependencyType::DepthWriteToDepthReadWrite:
      return {source,
              destination,
              depthTests,
              depthTests,
              A::eDepthStencilAttachmentWrite,
              A::eDepthStencilAttachmentRead | A::eDepthStencilAttachmentWrite};
    // Two reads need no memory to be made visible; this entry only puts the fragment work of the
    // two subpasses in order.
    case DependencyType::InputReadToInputRead:
      return {source,
              destination,
              S::eFragmentShader,
              S::eFragmentShader,
              A::eInputAttachmentRead,
              A::eInputAttachmentRead};
    case DependencyType::ColorWriteToTransferRead:
      return {source,
              destination,
              S::eColorAttachmentOutput,
              S::eTransfer,
              A::eColorAttachmentWrite,
              A::eTransferRead};
    case DependencyType::ColorWriteToInputRead:
      return {source,
              destination,
              S::eColorAttachmentOutput,
              S::eFragmentShader,
              A::eColorAttachmentWrite,
              A::eInputAttachmentRead};
  }
  // Reached only for a value outside the cases above.
  throw GpuError("Invalid DependencyType");
}

namespace {

using DT = EngineConfig::DependencyType;
using Store = vk::AttachmentStoreOp;
using Load = vk::AttachmentLoadOp;

// The rank-0 blend weight of fast and full blending starts at the largest weight.
vk::ClearValue fullWeight() {
  // 65535 is the largest value of the 16-bit weight format. Unsigned integers are used because
  // R16Uint takes its clear value from the integer member.
  return vk::ClearValue(
      vk::ClearColorValue(std::array<std::uint32_t, 4>{65535, 65535, 65535, 65535}));
}

// Full blending sums weighted colours in floating point.
vk::Format accumulationFormat(vk::Format format) {
  // Eight-bit channels could not hold such sums: 200 + 100 is already past 255. Four-channel
  // formats become four 32-bit floats, and other formats become a single 32-bit float channel.
  return format == vk::Format::eR8G8B8A8Unorm || format == vk::Format::eR32G32B32A32Sfloat
             ? vk::Format::eR32G32B32A32Sfloat
             : vk::Format::eR32Sfloat;
}

// A ground model other than Mesh is treated as a DSM.
AttachmentInfo altitude(GroundModelType ground, vk::AttachmentStoreOp store) {
  return ground == GroundModelType::Mesh ? EngineConfig::infoMeshAltitude(store)
                                         : EngineConfig::infoDsmAltitude(store);
}

// The remaining fields keep the defaults of MappingConfig; callers then switch on what they need.
MappingConfig mapping(MappingType type, std::uint64_t k) {
  MappingConfig config;
  config.type = type;
  config.nearestImageIdx = k;
  return config;
}

// The mesh altitude, then `ranks` mapping subpasses over it.
RenderPassConfig meshMapping(GpuImplParams const& p, vk::ClearValue const& firstWeight,
                             std::uint64_t ranks, bool nadir) {
  RenderPassConfig pass;
  pass.attachments =
      AttachmentInfoList({EngineConfig::infoNearestMap(p.nearestCameraCount, Store::eStore),
                          EngineConfig::infoBlendWeight(p.nearestCameraCount, firstWeight),
                          EngineConfig::infoMeshAltitude(Store::eStore),
                          EngineConfig::infoDistanceToCamera(Store::eStore)});
  // The altitude has to come first because the rank subpasses read it. Rank k therefore sits at
  // subpass k + 1.
  pass.subpasses.push_back(mapping(MappingType::Mesh, 0));
  for (std::uint64_t k = 0; k < ranks; ++k) {
    MappingConfig rank = mapping(MappingType::MeshMap, k);
    rank.useNadirWeight = nadir;
    pass.subpasses.push_back(rank);
    const std::uint32_t j = asU32(k);
    // Chains each subpass to the one before it. With two ranks the subpasses are altitude, rank 0
    // and rank 1, and the dependencies are 0 to 1 and 1 to 2.
    pass.dependencies.push_back(EngineConfig::dependency(DT::DepthWriteToInputRead, j, j + 1));
  }
  return pass;
}

AttachmentInfoList dsmMappingAttachments(GpuImplParams const& p,
                                         vk::ClearValue const& firstWeight) {
  return AttachmentInfoList({EngineConfig::infoNearestMap(p.nearestCameraCount, Store::eStore),
                             EngineConfig::infoBlendWeight(p.nearestCameraCount, firstWeight),
                             EngineConfig::infoDsmAltitude(Store::eStore),
                             EngineConfig::infoDistanceToCamera(Store::eStore),
                             EngineConfig::infoOcclusionFlag()});
}

// Per rank: the plain search, the occlusion query, and the search again with the occlusion
// test where the query flagged the pixel.
RenderPassConfig dsmRankGroups(GpuImplParams const& p, vk::ClearValue const& firstWeight,
                               bool nadir) {
  RenderPassConfig pass;
  pass.attachments = dsmMappingAttachments(p, firstWeight);
  for (std::uint64_t k = 0; k < p.nearestCameraCount; ++k) {
    MappingConfig plain = mapping(MappingType::DsmMap, k);
    plain.useNadirWeight = nadir;
    // Copied after useNadirWeight is set, so both searches of a rank weigh cameras the same way.
    MappingConfig occluded = plain;
    occluded.checkOcclusion = true;
    occluded.checkOccludedFlag = true;
    occluded.fillOcclusionHoles = p.fillOcclusionHoles;
    // The order matters: the query writes the flag that the second search tests. Rank k occupies
    // subpasses 3k, 3k + 1 and 3k + 2.
    pass.subpasses.push_back(plain);
    pass.subpasses.push_back(mapping(MappingType::DsmOcclusionQuery, k));
    pass.subpasses.push_back(occluded);
    const std::uint32_t first = asU32(3 * k);
    // Links the three subpasses of one rank, for colour and for depth. For rank 1, `first` is 3,
    // which gives 3 to 4 and 4 to 5, two dependencies each.
    for (std::uint32_t s = first; s < first + 2; ++s) {
      pass.dependencies.push_back(EngineConfig::dependency(DT::ColorWriteToInputRead, s, s + 1));
      pass.dependencies.push_back(
          EngineConfig::dependency(DT::DepthWriteToDepthReadWrite, s, s + 1));
    }
    // Ties a rank to the last subpass of the rank before it, such as 2 to 3 for rank 1. Rank 0 has
    // no predecessor, and `first - 1` would wrap to 4294967295, which Vulkan reads as
    // VK_SUBPASS_EXTERNAL.
    if (k >= 1) {
      pass.dependencies.push_back(
          EngineConfig::dependency(DT::DepthWriteToInputRead, first - 1, first));
    }
  }
  return pass;
}

SamplingConfig sampling(GpuImplParams const& p, std::uint64_t k, bool writeBlendWeight) {
  return SamplingConfig{k, p.hasFisheye, p.hasRollingShutter, writeBlendWeight};
}

// One sampling subpass per rank, each writing its rank's nearest image.
RenderPassConfig rankSampling(GroundModelType ground, GpuImplParams const& p, std::uint64_t ranks) {
  RenderPassConfig pass;
  const std::uint64_t n = p.nearestCameraCount;
  pass.attachments = AttachmentInfoList(
      {EngineConfig::infoNearestMap(n, Store::eDontCare),
       EngineConfig::infoBlendWeight(n, fullWeight()), altitude(ground, Store::eDontCare),
       EngineConfig::infoNearestImage(n, p.imageFormat, p.layerCount, Load::eLoad, Store::eStore,
                                      vk::ImageLayout::eColorAttachmentOptimal)});
  // `ranks` sets the number of subpasses, while the attachments are sized by nearestCameraCount.
  // Three ranks give the dependencies 0 to 1 and 1 to 2.
  for (std::uint64_t k = 0; k < ranks; ++k) {
    pass.subpasses.push_back(sampling(p, k, false));
    if (k > 0) {
      const std::uint32_t j = asU32(k);
      pass.dependencies.push_back(EngineConfig::dependency(DT::InputReadToInputRead, j - 1, j));
    }
  }
  return pass;
}

// Full blending maps and samples one camera at a time, and the next camera's mapping pass
// loads what this pass leaves, so the nearest map and the altitude are stored here too: a
// tiled GPU would otherwise drop them.
RenderPassConfig fullSampling(GroundModelType ground, GpuImplParams const& p) {
  RenderPassConfig pass;
  const std::uint64_t n = p.nearestCameraCount;
  pass.attachments = AttachmentInfoList(
      {EngineConfig::infoNearestMap(n, Store::eStore),
       EngineConfig::infoBlendWeight(n, fullWeight()), altitude(ground, Store::eStore),
       EngineConfig::infoAccumulatedBlendWeight(p.layerCount),
       EngineConfig::infoNearestImage(n, accumulationFormat(p.imageFormat), p.layerCount,
                                      Load::eLoad, Store::eStore,
                                      vk::ImageLayout::eColorAttachmentOptimal)});
  // One camera at a time means that rank 0 is the only one in use. This is also the one sampling
  // subpass that writes a blend weight, which is why the accumulated weight is attached here.
  pass.subpasses.push_back(sampling(p, 0, true));
  return pass;
}

// The pass clears this image, so its old contents may be discarded and eUndefined is a valid
// start. Ending in the transfer-source layout lets a copy follow without a further layout
// transition.
AttachmentInfo composite(GpuImplParams const& p) {
  return EngineConfig::infoCompositeImage(p.imageFormat, p.layerCount, Load::eClear, Store::eStore,
                                          vk::ImageLayout::eUndefined,
                                          vk::ImageLayout::eTransferSrcOptimal);
}

RenderPassConfig blendingWith(std::vector<AttachmentInfo> attachments, BlendingConfig blending) {
  RenderPassConfig pass;
  pass.attachments = AttachmentInfoList(attachments);
  pass.subpasses.push_back(blending);
  // Blending is the sole subpass, so its index is 0. The dependency makes its colour writes
  // visible to the copy that follows the pass; without it the copy could read unfinished pixels.
  pass.dependencies.push_back(
      EngineConfig::dependency(DT::ColorWriteToTransferRead, 0, VK_SUBPASS_EXTERNAL));
  return pass;
}

// The sampled images are not stored, because after the blend the result is in the composite.
AttachmentInfo blendedImages(GpuImplParams const& p) {
  return EngineConfig::infoNearestImage(p.nearestCameraCount, p.imageFormat, p.layerCount,
                                        Load::eLoad, Store::eDontCare,
                                        vk::ImageLayout::eColorAttachmentOptimal);
}

RenderPassConfig fastBlending(GpuImplParams const& p) {
  return blendingWith({EngineConfig::infoNearestMap(p.nearestCameraCount, Store::eDontCare),
                       EngineConfig::infoBlendWeight(p.nearestCameraCount, fullWeight()),
                       blendedImages(p), composite(p)},
                      BlendingConfig{BlendingType::Fast, 1});
}

// Works on the running sums, so it attaches the accumulated weight instead of the nearest maps and
// per-rank weights. The image format must come from accumulationFormat, as in fullSampling, since
// both passes use the same kind of image.
RenderPassConfig fullBlending(GpuImplParams const& p) {
  return blendingWith({EngineConfig::infoAccumulatedBlendWeight(p.layerCount),
                       EngineConfig::infoNearestImage(
                           p.nearestCameraCount, accumulationFormat(p.imageFormat), p.layerCount,
                           Load::eLoad, Store::eStore, vk::ImageLayout::eColorAttachmentOptimal),
                       composite(p)},
                      BlendingConfig{BlendingType::Full, 1});
}

// Passes the rank count on to the blending configuration, where fast and full blending pass 1.
RenderPassConfig deghostingBlending(GpuImplParams const& p) {
  return blendingWith(
      {EngineConfig::infoBlendWeight(p.nearestCameraCount, zero()), blendedImages(p), composite(p)},
      BlendingConfig{BlendingType::Deghost, p.nearestCameraCount});
}

}  // namespace

void GpuImplParams::check() const {
  if (tileSize == 0) throw std::invalid_argument("GpuImplParams::tileSize must not be 0");
  if (layerCount == 0) throw std::invalid_argument("GpuImplParams::layerCount must not be 0");
  // The finiteness test is needed because NaN < 0 is false and NaN would otherwise get through. A
  // window of 0 is accepted.
  if (!std::isfinite(blendWindow) || blendWindow < 0) {
    throw std::invalid_argument("GpuImplParams::blendWindow must be finite and not negative");
  }
}

RenderPassConfig MeshFastEngineConfig::mappingPass(GpuImplParams const& p) const {
  // Two ranks are fixed here, whatever nearestCameraCount is. The sampling pass below uses the
  // same number and has to change along with it.
  return meshMapping(p, fullWeight(), 2, false);
}
RenderPassConfig MeshFastEngineConfig::samplingPass(GpuImplParams const& p) const {
  return rankSampling(GroundModelType::Mesh, p, 2);
}
RenderPassConfig MeshFastEngineConfig::blendingPass(GpuImplParams const& p) const {
  return fastBlending(p);
}

RenderPassConfig MeshFullEngineConfig::mappingPass(GpuImplParams const& p) const {
  // Only one rank, because full blending goes through the cameras one by one.
  return meshMapping(p, fullWeight(), 1, true);
}
RenderPassConfig MeshFullEngineConfig::samplingPass(GpuImplParams const& p) const {
  return fullSampling(GroundModelType::Mesh, p);
}
RenderPassConfig MeshFullEngineConfig::blendingPass(GpuImplParams const& p) const {
  return fullBlending(p);
}

RenderPassConfig MeshDeghostingConfig::mappingPass(GpuImplParams const& p) const {
  // Rank 0 also starts at weight zero here, unlike in fast and full blending, and there is one
  // subpass per requested rank.
  return meshMapping(p, zero(), p.nearestCameraCount, true);
}
RenderPassConfig MeshDeghostingConfig::samplingPass(GpuImplParams const& p) const {
  return rankSampling(GroundModelType::Mesh, p, p.nearestCameraCount);
}
RenderPassConfig MeshDeghostingConfig::blendingPass(GpuImplParams const& p) const {
  return deghostingBlending(p);
}

RenderPassConfig DsmFastEngineConfig::mappingPass(GpuImplParams const& p) const {
  // The rank count follows nearestCameraCount, whereas the mesh variant of fast blending stops at
  // two.
  return dsmRankGroups(p, fullWeight(), false);
}
RenderPassConfig DsmFastEngineConfig::samplingPass(GpuImplParams const& p) const {
  return rankSampling(GroundModelType::Dsm, p, p.nearestCameraCount);
}
RenderPassConfig DsmFastEngineConfig::blendingPass(GpuImplParams const& p) const {
  return fastBlending(p);
}

RenderPassConfig DsmFullEngineConfig::mappingPass(GpuImplParams const& p) const {
  RenderPassConfig pass;
  pass.attachments = dsmMappingAttachments(p, fullWeight());
  // A single search that tests occlusion directly, with no plain search or query before it, so
  // checkOccludedFlag keeps its default. One subpass needs no dependencies.
  MappingConfig config = mapping(MappingType::DsmMap, 0);
  config.useNadirWeight = true;
  config.checkOcclusion = true;
  config.fillOcclusionHoles = p.fillOcclusionHoles;
  pass.subpasses.push_back(config);
  return pass;
}
RenderPassConfig DsmFullEngineConfig::samplingPass(GpuImplParams const& p) const {
  return fullSampling(GroundModelType::Dsm, p);
}
RenderPassConfig DsmFullEngineConfig::blendingPass(GpuImplParams const& p) const {
  return fullBlending(p);
}

RenderPassConfig DsmDeghostingConfig::mappingPass(GpuImplParams const& p) const {
  // The same rank groups as fast blending, but with weights that start at zero and the nadir
  // weight switched on.
  return dsmRankGroups(p, zero(), true);
}
RenderPassConfig DsmDeghostingConfig::blendingPass(GpuImplParams const& p) const {
  return deghostingBlending(p);
}

std::unique_ptr<EngineConfig> createEngineConfig(GroundModelType groundModel,
                                                 BlendingType blendingType) {
  // Only Mesh is tested for, so another value selects the DSM variants, in keeping with
  // altitude().
  const bool mesh = groundModel == GroundModelType::Mesh;
  switch (blendingType) {
    case BlendingType::Fast:
      if (mesh) return std::make_unique<MeshFastEngineConfig>();
      return std::make_unique<DsmFastEngineConfig>();
    case BlendingType::Full:
      if (mesh) return std::make_unique<MeshFullEngineConfig>();
      return std::make_unique<DsmFullEngineConfig>();
    case BlendingType::Deghost:
      if (mesh) return std::make_unique<MeshDeghostingConfig>();
      return std::make_unique<DsmDeghostingConfig>();
  }
  // An unknown blending type ends here, so callers never receive a null pointer.
  throw std::invalid_argument("blending type not supported");
}

}  // namespace quarn::vulkan
