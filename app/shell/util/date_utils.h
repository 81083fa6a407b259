#pragma once

#include "app/prelude.h"
#include "framework/core/date_time.h"

/// The device's clock as time stamps, which count seconds since 1970, and spans of seconds as texts.
namespace ProjectApp::DateUtils {

/// The local date and time.
DateTime GetTime(int timeStamp);
/// The time stamp of a local date and time.
int ConvertDateTimeInt(DateTime time);
int GetNowClientTime();

// The local hour, minute and second of now, each in seconds, and their sum.
int GetNowHourTimeStamp();
int GetNowMinuteTimeStamp();
int GetNowSecondTimeStamp();
int GetNowTimeStampFromZeroOClock();

/// With a "0" in front of anything below 10.
std::string FixZero(int num);
/// "HH:MM:SS", dropping whole days; "0" for a negative span.
std::string GetTimeDiff(int diff);
/// "MM:SS", dropping whole hours; "0" for a negative span.
std::string GetTimeDiffMinuteAndSecond(int diff);
/// The three largest units at most, with their Chinese signs.
std::string GetTimeDiffShowAll(int diff);

}  // namespace ProjectApp::DateUtils
