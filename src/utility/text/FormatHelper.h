#pragma once

#include "content/enums/CurrencyType.h"
#include "engine/time/DateTime.h"

#include <string>

/// Numbers and durations as the player reads them.
namespace Utility::Core::FormatHelper {

/// "1,234,567"
std::string Grouped(int quantity);
/// "9,999", then "10 K" and "1.2 M", with at most `decimalDigits` decimals. Throws unless that is 0 to 3.
std::string LargeQuantity(int quantity, int decimalDigits = 0);

/// The currency's inline sprite and the amount. Empty for anything but soft and hard currency.
std::string GetCurrencyText(int currencyAmount, Content::CurrencyType currencyType);

/// The inline sprite of a clock.
std::string GetTimerText();

/// "1D 2H 5S". Parts that are zero are left out, and each but the days keeps its leading blank.
std::string TimerToString(Engine::TimeSpan time, bool showHours = true, bool showMinutes = true,
                          bool showSeconds = true);

/// "1D 02:03:04", "02:03:04" or "03:04".
std::string TimeCompact(Engine::TimeSpan time);

/// "02:03:04", without days or a sign.
std::string ClockTime(Engine::TimeSpan time);

/// For 1 to 10.
std::string ToRomanDigit(int number);

} // namespace Utility::Core::FormatHelper
