/*
 * Checks the render pass tables of the engine configurations without a Vulkan device. The describe
 * overloads turn subpass records and dependencies into short texts, and numbering expands an
 * attachment list into one kind per attachment number, so an expected pass reads as a list of
 * strings or kinds. The tests build parameters with params, ask a configuration for its mapping,
 * sampling and blending passes and compare these with the literal tables. Others look at formats,
 * clear values, the choice of configuration class and the parameter check.
 */
#include "Meridane/quarnvulkan/include/quarnvulkan/EngineConfig.h"

#include "Common/utils/testing/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

namespace quarn::vulkan {
namespace {

using quarn::testing::messageOf;
using T = AttachmentType;
using D = EngineConfig::DependencyType;

// Records and dependencies written the way the configuration tables read.
std::string describe(SubpassConfig const& config) {
  std::ostringstream text;
  if (auto const* m = std::get_if<MappingConfig>(&config)) {
    // Indexed by the enum's numeric value, so the names must stay in the order of the enumerators;
    // the blending names below follow the same rule.
    const char* names[] = {"Mesh", "MeshMap", "DsmMap", "OcclusionQuery"};
    text << names[static_cast<int>(m->type)] << " " << m->nearestImageIdx;
    if (m->useNadirWeight) text << " nadir";
    if (m->checkOcclusion) text << " occlusion";
    if (m->checkOccludedFlag) text << " flag";
    if (m->fillOcclusionHoles) text << " fill";
  } else if (auto const* s = std::get_if<SamplingConfig>(&config)) {
    text << "Sampling " << s->nearestImageIdx;
    if (s->checkForFisheye) text << " fisheye";
    if (s->checkForRollingShutter) text << " rolling";
    if (s->writeBlendWeight) text << " weight";
  } else {
    // std::get throws if the variant ever holds a further kind of record, so a new one cannot pass
    // as blending.
    auto const& b = std::get<BlendingConfig>(config);
    const char* names[] = {"Fast", "Full", "Deghost"};
    text << "Blending " << names[static_cast<int>(b.type)] << " " << b.nearestCameraCount;
  }
  return text.str();
}

// Keeps the order of the configs, so an index in the result is the subpass number that the
// dependency texts refer to.
std::vector<std::string> describe(std::vector<SubpassConfig> const& configs) {
  std::vector<std::string> texts;
  for (SubpassConfig const& config : configs) texts.push_back(describe(config));
  return texts;
}

// A dependency does not carry its type, only stages, access masks and subpass numbers. The type is
// found by building each known one between the same two subpasses and looking for an equal result.
// A single differing mask or flag therefore yields "unknown" and fails the comparison.
std::string describe(vk::SubpassDependency const& d) {
  const D types[] = {D::DepthWriteToInputRead, D::DepthWriteToDepthReadWrite,
                     D::InputReadToInputRead, D::ColorWriteToTransferRead,
                     D::ColorWriteToInputRead};
  const char* names[] = {"DepthToInput", "DepthToDepth", "InputToInput", "ColorToTransfer",
                         "ColorToInput"};
  for (int i = 0; i < 5; ++i) {
    vk::SubpassDependency candidate =
        EngineConfig::dependency(types[i], d.srcSubpass, d.dstSubpass);
    if (candidate == d) {
      // VK_SUBPASS_EXTERNAL is the largest 32-bit value, so it is spelled out rather than printed
      // as 4294967295.
      return std::string(names[i]) + " " + std::to_string(d.srcSubpass) + "->" +
             (d.dstSubpass == VK_SUBPASS_EXTERNAL ? "EXTERNAL" : std::to_string(d.dstSubpass));
    }
  }
  return "unknown";
}

std::vector<std::string> describe(std::vector<vk::SubpassDependency> const& dependencies) {
  std::vector<std::string> texts;
  for (auto const& d : dependencies) texts.push_back(describe(d));
  return texts;
}

// The attachment kind of each number of a pass.
std::vector<T> numbering(AttachmentInfoList const& list) {
  std::vector<T> kinds;
  // An entry with count 2 takes two consecutive numbers, so it is repeated twice and the index in
  // the result equals the attachment number.
  for (AttachmentInfo const& info : list.infos()) kinds.insert(kinds.end(), info.count, info.type);
  return kinds;
}

// Two layers are set so that a test can tell the layer count from a default of one.
GpuImplParams params(BlendingType type, std::uint64_t n) {
  GpuImplParams p;
  p.blendingType = type;
  p.nearestCameraCount = n;
  p.layerCount = 2;
  return p;
}

TEST(EngineConfigs, dsmFastWithTwoRanksRunsThreeSubpassesPerRank) {
  const DsmFastEngineConfig config;
  const GpuImplParams p = params(BlendingType::Fast, 2);
  const RenderPassConfig mapping = config.mappingPass(p);
  // Rank r takes subpasses 3r to 3r + 2: a first search, the occlusion query and a second search
  // that reads the flag. Rank 1 therefore starts at subpass 3.
  EXPECT_EQ(describe(mapping.subpasses),
            (std::vector<std::string>{"DsmMap 0", "OcclusionQuery 0", "DsmMap 0 occlusion flag",
                                      "DsmMap 1", "OcclusionQuery 1", "DsmMap 1 occlusion flag"}));
  // The links inside each rank come first, then the one between ranks: 2->3 lets the first search
  // of rank 1 read what the last search of rank 0 wrote. The comparison is sensitive to this
  // order.
  EXPECT_EQ(
      describe(mapping.dependencies),
      (std::vector<std::string>{"ColorToInput 0->1", "DepthToDepth 0->1", "ColorToInput 1->2",
                                "DepthToDepth 1->2", "ColorToInput 3->4", "DepthToDepth 3->4",
                                "ColorToInput 4->5", "DepthToDepth 4->5", "DepthToInput 2->3"}));
  EXPECT_EQ(
      numbering(mapping.attachments),
      (std::vector<T>{T::NearestMap, T::NearestMap, T::BlendWeight, T::BlendWeight, T::DsmAltitude,
                      T::DistanceToCamera, T::DistanceToCamera, T::OcclusionFlag}));
  const RenderPassConfig sampling = config.samplingPass(p);
  // Numbers 0 to 4 mean the same as in the mapping pass, and the nearest images take 5 and 6 in
  // place of the distances. The blending pass has no altitude, so there the images move down to 4
  // and 5 and the composite is 6.
  EXPECT_EQ(numbering(sampling.attachments),
            (std::vector<T>{T::NearestMap, T::NearestMap, T::BlendWeight, T::BlendWeight,
                            T::DsmAltitude, T::NearestImage, T::NearestImage}));
  EXPECT_EQ(describe(sampling.subpasses), (std::vector<std::string>{"Sampling 0", "Sampling 1"}));
  EXPECT_EQ(describe(sampling.dependencies), (std::vector<std::string>{"InputToInput 0->1"}));
  const RenderPassConfig blending = config.blendingPass(p);
  EXPECT_EQ(numbering(blending.attachments),
            (std::vector<T>{T::NearestMap, T::NearestMap, T::BlendWeight, T::BlendWeight,
                            T::NearestImage, T::NearestImage, T::CompositeImage}));
  EXPECT_EQ(describe(blending.subpasses), (std::vector<std::string>{"Blending Fast 1"}));
  EXPECT_EQ(describe(blending.dependencies),
            (std::vector<std::string>{"ColorToTransfer 0->EXTERNAL"}));
  EXPECT_EQ(blending.attachments.get(T::NearestImage).layers, 2u);
  // The final layout goes with the ColorToTransfer dependency: after the pass the composite can be
  // copied out without a further layout change.
  EXPECT_EQ(blending.attachments.get(T::CompositeImage).description.finalLayout,
            vk::ImageLayout::eTransferSrcOptimal);
}

TEST(EngineConfigs, subpassesAndDependenciesPerConfiguration) {
  // The lists are filled by position, in the order mapping, its dependencies, sampling, its
  // dependencies, blending. An empty list means that no entry at all is expected.
  struct Case {
    const char* name;
    std::unique_ptr<EngineConfig> config;
    GpuImplParams params;
    std::vector<std::string> mapping, mappingDependencies, sampling, samplingDependencies, blending;
  };
  GpuImplParams fisheye = params(BlendingType::Full, 1);
  fisheye.hasFisheye = true;
  fisheye.hasRollingShutter = true;
  GpuImplParams fill = params(BlendingType::Deghost, 1);
  fill.fillOcclusionHoles = true;
  // Each case owns its configuration through a unique_ptr and cannot be copied, so the cases are
  // pushed one by one instead of coming from an initializer list.
  std::vector<Case> cases;
  // With no nearest cameras there is nothing to map or sample, yet the blending subpass remains.
  cases.push_back({"DSM fast, N = 0",
                   std::make_unique<DsmFastEngineConfig>(),
                   params(BlendingType::Fast, 0),
                   {},
                   {},
                   {},
                   {},
                   {"Blending Fast 1"}});
  // A single rank has no successor, so the DepthToInput link between ranks is absent. The fill
  // flag shows only on the second search.
  cases.push_back(
      {"DSM deghosting, N = 1, filling holes",
       std::make_unique<DsmDeghostingConfig>(),
       fill,
       {"DsmMap 0 nadir", "OcclusionQuery 0", "DsmMap 0 nadir occlusion flag fill"},
       {"ColorToInput 0->1", "DepthToDepth 0->1", "ColorToInput 1->2", "DepthToDepth 1->2"},
       {"Sampling 0"},
       {},
       {"Blending Deghost 1"}});
  // Full blending checks occlusion inside its one mapping subpass, without a query or a flag, so
  // there are no dependencies. The camera options show up only in sampling.
  cases.push_back({"DSM full",
                   std::make_unique<DsmFullEngineConfig>(),
                   fisheye,
                   {"DsmMap 0 nadir occlusion"},
                   {},
                   {"Sampling 0 fisheye rolling weight"},
                   {},
                   {"Blending Full 1"}});
  // Fast blending stops at two ranks although three cameras are asked for. The mesh is drawn once
  // in subpass 0, so rank r is searched in subpass r + 1.
  cases.push_back({"mesh fast, N = 3",
                   std::make_unique<MeshFastEngineConfig>(),
                   params(BlendingType::Fast, 3),
                   {"Mesh 0", "MeshMap 0", "MeshMap 1"},
                   {"DepthToInput 0->1", "DepthToInput 1->2"},
                   {"Sampling 0", "Sampling 1"},
                   {"InputToInput 0->1"},
                   {"Blending Fast 1"}});
  cases.push_back({"mesh full",
                   std::make_unique<MeshFullEngineConfig>(),
                   params(BlendingType::Full, 1),
                   {"Mesh 0", "MeshMap 0 nadir"},
                   {"DepthToInput 0->1"},
                   {"Sampling 0 weight"},
                   {},
                   {"Blending Full 1"}});
  cases.push_back({"mesh deghosting, N = 1",
                   std::make_unique<MeshDeghostingConfig>(),
                   params(BlendingType::Deghost, 1),
                   {"Mesh 0", "MeshMap 0 nadir"},
                   {"DepthToInput 0->1"},
                   {"Sampling 0"},
                   {},
                   {"Blending Deghost 1"}});
  // Unlike fast blending, deghosting keeps all three ranks and passes the full count on to the
  // blending subpass.
  cases.push_back({"mesh deghosting, N = 3",
                   std::make_unique<MeshDeghostingConfig>(),
                   params(BlendingType::Deghost, 3),
                   {"Mesh 0", "MeshMap 0 nadir", "MeshMap 1 nadir", "MeshMap 2 nadir"},
                   {"DepthToInput 0->1", "DepthToInput 1->2", "DepthToInput 2->3"},
                   {"Sampling 0", "Sampling 1", "Sampling 2"},
                   {"InputToInput 0->1", "InputToInput 1->2"},
                   {"Blending Deghost 3"}});
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    const RenderPassConfig mapping = c.config->mappingPass(c.params);
    const RenderPassConfig sampling = c.config->samplingPass(c.params);
    EXPECT_EQ(describe(mapping.subpasses), c.mapping);
    EXPECT_EQ(describe(mapping.dependencies), c.mappingDependencies);
    EXPECT_EQ(describe(sampling.subpasses), c.sampling);
    EXPECT_EQ(describe(sampling.dependencies), c.samplingDependencies);
    EXPECT_EQ(describe(c.config->blendingPass(c.params).subpasses), c.blending);
  }
}

TEST(EngineConfigs, fullBlendingAccumulatesInFloatAndComposesInTheImageFormat) {
  struct Case {
    vk::Format format, accumulation;
  };
  // The accumulation format keeps the channel count and widens each channel to a 32-bit float:
  // four 8-bit channels become four floats, a single 16-bit one becomes one float. Normalised
  // formats hold nothing above 1, so a weighted sum would be clamped in them. Formats that are
  // already float stay as they are.
  const Case cases[] = {{vk::Format::eR8G8B8A8Unorm, vk::Format::eR32G32B32A32Sfloat},
                        {vk::Format::eR32G32B32A32Sfloat, vk::Format::eR32G32B32A32Sfloat},
                        {vk::Format::eR16Unorm, vk::Format::eR32Sfloat},
                        {vk::Format::eR32Sfloat, vk::Format::eR32Sfloat}};
  for (Case const& c : cases) {
    SCOPED_TRACE(vk::to_string(c.format));
    GpuImplParams p = params(BlendingType::Full, 1);
    p.imageFormat = c.format;
    for (GroundModelType ground : {GroundModelType::Dsm, GroundModelType::Mesh}) {
      const std::unique_ptr<EngineConfig> config = createEngineConfig(ground, BlendingType::Full);
      const RenderPassConfig sampling = config->samplingPass(p);
      const RenderPassConfig blending = config->blendingPass(p);
      EXPECT_EQ(sampling.attachments.get(T::NearestImage).description.format, c.accumulation);
      // Sampling and blending must agree on this format, while only the composite returns to the
      // image format.
      EXPECT_EQ(blending.attachments.get(T::NearestImage).description.format, c.accumulation);
      EXPECT_EQ(blending.attachments.get(T::CompositeImage).description.format, c.format);
      // The next camera's mapping loads the nearest map and altitude this pass leaves.
      EXPECT_EQ(sampling.attachments.get(T::NearestMap).description.storeOp,
                vk::AttachmentStoreOp::eStore);
    }
  }
}

std::uint32_t firstWeightClear(RenderPassConfig const& mapping) {
  std::uint32_t bits;
  // Copies the first 32 bits of the clear value unchanged, so an integer clear is compared as an
  // integer and not converted from a float.
  std::memcpy(&bits, &mapping.attachments.get(T::BlendWeight).clearValues[0], sizeof bits);
  return bits;
}

TEST(EngineConfigs, deghostingStartsEveryRankWeightAtZero) {
  const GpuImplParams p = params(BlendingType::Deghost, 3);
  // The same deghosting parameters go to all four configurations, so the difference comes from the
  // class and not from the blending type in the parameters. The fast ones start at 65535, the
  // largest 16-bit value.
  EXPECT_EQ(firstWeightClear(DsmFastEngineConfig().mappingPass(p)), 65535u);
  EXPECT_EQ(firstWeightClear(MeshFastEngineConfig().mappingPass(p)), 65535u);
  EXPECT_EQ(firstWeightClear(DsmDeghostingConfig().mappingPass(p)), 0u);
  EXPECT_EQ(firstWeightClear(MeshDeghostingConfig().mappingPass(p)), 0u);
}

TEST(EngineConfigs, fillingHolesChangesOnlyTheOcclusionSearches) {
  GpuImplParams p = params(BlendingType::Fast, 2);
  p.fillOcclusionHoles = true;
  // The first search of each rank has no occlusion check and stays unchanged; only the one that
  // reads the flag gains "fill".
  EXPECT_EQ(
      describe(DsmFastEngineConfig().mappingPass(p).subpasses),
      (std::vector<std::string>{"DsmMap 0", "OcclusionQuery 0", "DsmMap 0 occlusion flag fill",
                                "DsmMap 1", "OcclusionQuery 1", "DsmMap 1 occlusion flag fill"}));
  EXPECT_EQ(describe(DsmFullEngineConfig().mappingPass(p).subpasses),
            (std::vector<std::string>{"DsmMap 0 nadir occlusion fill"}));
  // The mesh searches carry no occlusion check, so the option leaves them as they were.
  EXPECT_EQ(describe(MeshFastEngineConfig().mappingPass(p).subpasses),
            (std::vector<std::string>{"Mesh 0", "MeshMap 0", "MeshMap 1"}));
}

TEST(EngineConfigs, onlyTheThreeBlendingTypesHaveAConfiguration) {
  // The value 3 is one past the last of the three blending types.
  EXPECT_EQ(messageOf<std::invalid_argument>(
                [] { createEngineConfig(GroundModelType::Mesh, static_cast<BlendingType>(3)); }),
            "blending type not supported");
  // A dynamic_cast to a reference throws std::bad_cast on a mismatch, so not throwing proves the
  // concrete class. The temporary owner lives until the end of the full expression, which keeps
  // the reference valid during the cast.
  EXPECT_NO_THROW(dynamic_cast<MeshDeghostingConfig&>(
      *createEngineConfig(GroundModelType::Mesh, BlendingType::Deghost)));
  EXPECT_NO_THROW(dynamic_cast<DsmFullEngineConfig&>(
      *createEngineConfig(GroundModelType::Dsm, BlendingType::Full)));
}

TEST(GpuImplParams, checkNamesTheBadField) {
  GpuImplParams p;
  EXPECT_NO_THROW(p.check());
  p.layerCount = 0;
  EXPECT_EQ(messageOf<std::invalid_argument>([&] { p.check(); }),
            "GpuImplParams::layerCount must not be 0");
  // Back to the defaults, which pass the check, so that each case has exactly one bad field.
  p = GpuImplParams();
  // Ordered comparisons with NaN are false, so a plain test for a negative window would let it
  // through.
  p.blendWindow = std::nan("");
  EXPECT_THROW(p.check(), std::invalid_argument);
  p = GpuImplParams();
  p.tileSize = 0;
  EXPECT_THROW(p.check(), std::invalid_argument);
}

}  // namespace
}  // namespace quarn::vulkan
