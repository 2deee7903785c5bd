#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Node;
}

namespace Havlo::Localization {
class IFontLabel;
class ILocalizedLabel;
} // namespace Havlo::Localization

/// What localization needs to know of the device and the scene.
namespace Havlo::Localization::LocalizationUtils {

/// The id of the device's language: "xx" if the device does not say, the default if we have no id for it.
std::string GetSystemLanguageId(std::string_view defaultLanguageId);

/// These two include the labels of inactive nodes.
std::vector<IFontLabel*> GetAllSceneFontLabels();
std::vector<ILocalizedLabel*> GetAllSceneLocalizedLabels();

/// "Scene/Parent/Node", for messages.
std::string GetPath(const Engine::Node* node);

/// Runs a change to an object's authored fields. The running game has nowhere to store them, so it only runs it.
template <class T>
void CallMethodWithPropertySave(T&, const std::function<void()>& action) {
    action();
}

} // namespace Havlo::Localization::LocalizationUtils
