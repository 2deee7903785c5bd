#pragma once

#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Havlo::Localization {

/// A label whose font follows the language.
class IFontLabel {
public:
    virtual ~IFontLabel() = default;

    virtual void Refresh() = 0;
    virtual Engine::Node& GetTransform() const = 0;
};

/// A label that shows the text of a translation id.
class ILocalizedLabel {
public:
    virtual ~ILocalizedLabel() = default;

    /// `clearExplicit` goes back to the translation after `RefreshExplicit`, as the next three always do.
    virtual void Refresh(bool clearExplicit) = 0;
    virtual void Refresh(std::string id) = 0;
    virtual void Refresh(std::string id, std::vector<std::string> locParams) = 0;
    virtual void RefreshParams(std::vector<std::string> locParams) = 0;
    /// Shows this text as it is, whatever the language.
    virtual void RefreshExplicit(std::string text) = 0;

    /// Whether the font still has the size that the label would give it.
    virtual bool IsReferenceSizeMatched() const = 0;
    virtual void MatchReferenceSizeToCurrent() = 0;

    /// Without this a literal id would be taken for `clearExplicit`.
    void Refresh(const char* id) { Refresh(std::string(id)); }
};

} // namespace Havlo::Localization
