/*
 * Maps the kind of the selected layer to a set of offered tabs and to the one it opens on. A new
 * layer first replaces the offered set and then keeps or changes the selected tab against that new
 * set. Both setters signal only on a change, so calling them with the current value has no effect.
 */
#include "domain/core/services/pagecontrollers/LayerSettingsController.h"

#include <optional>

#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/ImageLayerItem.h"

namespace {

using application::ImageLayerType;
using application::LayerType;
using Tab = LayerSettingsController::Tab;

// The tab a layer opens on; none for an image layer of no known kind and for
// items that are neither image nor zonation layers.
std::optional<Tab> defaultTab(AbstractLayerItem* layer) {
  // `layer` must not be null here: the cast would accept it, but the zonation check below reads
  // through it. onSelectedLayerChanged returns early for null.
  if (const auto* image = qobject_cast<ImageLayerItem*>(layer)) {
    if (image->layerType() == LayerType::TARGETED_OPERATION) return Tab::OPERATION;
    switch (image->imageLayerType()) {
      case ImageLayerType::ORTHOMOSAIC:
        return Tab::ANNOTATE;
      case ImageLayerType::INDEX:
      case ImageLayerType::DSM:
        return Tab::VISUAL;
      default:
        return std::nullopt;
    }
  }
  if (layer->layerType() == LayerType::ZONATION) return Tab::ZONATION;
  return std::nullopt;
}

}  // namespace

LayerSettingsController::LayerSettingsController(QObject* parent) : QObject(parent) {}

void LayerSettingsController::setSelectableTabs(Tabs tabs) {
  if (tabs == m_selectableTabs) return;
  m_selectableTabs = tabs;
  emit selectableTabsChanged();
}

void LayerSettingsController::setSelectedTab(Tab tab) {
  if (tab == m_selectedTab) return;
  m_selectedTab = tab;
  emit selectedTabChanged();
}

LayerSettingsController::Tabs LayerSettingsController::getSelectableTabsForLayer(
    AbstractLayerItem* layer) {
  if (!layer) return NONE;
  if (const auto* image = qobject_cast<ImageLayerItem*>(layer)) {
    // Decided by the layer type before the image kind is looked at, in the same order as in
    // defaultTab.
    if (image->layerType() == LayerType::TARGETED_OPERATION) return Tabs(OPERATION | TOPS_BOUNDARY);
    switch (image->imageLayerType()) {
      case ImageLayerType::ORTHOMOSAIC:
        return Tabs(ANNOTATE | INFO);
      case ImageLayerType::INDEX:
      case ImageLayerType::DSM:
        return Tabs(VISUAL | ANNOTATE | INFO);
      default:
        return NONE;
    }
  }
  if (layer->layerType() == LayerType::ZONATION) return Tabs(ZONATION | ANNOTATE);
  return NONE;
}

void LayerSettingsController::onProjectStateChanged(application::ProjectState,
                                                    application::ProjectState newState) {
  // A targeted operation layer does not offer ANNOTATE, so its tab stays as it is.
  if (newState == application::ProjectState::ANNOTATE && canSelect(ANNOTATE) &&
      m_selectedTab != ANNOTATE)
    setSelectedTab(ANNOTATE);
}

void LayerSettingsController::onSelectedLayerChanged(AbstractLayerItem* layer) {
  // Must come first, because canSelect below tests the new layer's tabs.
  setSelectableTabs(getSelectableTabsForLayer(layer));
  if (!layer) {
    setSelectedTab(NONE);
    return;
  }
  // INFO survives a change from an orthomosaic to an index layer, but a zonation layer does not
  // offer it and opens on ZONATION instead.
  const bool keep =
      canSelect(m_selectedTab) && !(m_selectedTab == ANNOTATE && !layer->hasAnnotations());
  if (keep) return;
  if (const std::optional<Tab> tab = defaultTab(layer)) setSelectedTab(*tab);
}
