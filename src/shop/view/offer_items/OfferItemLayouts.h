#pragma once

#include "ui/kit/Arrangement.h"

#include <string>

// Ways to lay out a list of rewards, for offers that have no card of their own. Each is empty until it is filled.
namespace Kestrun {

class BigOfferItemsLayout;
class SpecialOfferItemsLayout;
class SpecialOfferMainReward;
class SpecialOfferSmallReward;

BigOfferItemsLayout& BuildBigOfferItems(Node& parent, std::string name, const Kit::Place& place = {});
/// With two big tiles and six small ones.
SpecialOfferItemsLayout& BuildSpecialOfferItems(Node& parent, std::string name, const Kit::Place& place = {});

// Whoever fills one of these also gives its image a picture.
SpecialOfferMainReward& BuildOfferMainReward(Node& parent, std::string name, const Kit::Place& place = {});
SpecialOfferSmallReward& BuildOfferSmallReward(Node& parent, std::string name, const Kit::Place& place = {});

} // namespace Kestrun
