#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The process's local time zone set to zone (a POSIX TZ value such as
// "JST-9", which needs no zone files) for as long as the object lives, then
// put back as it was. Times a test formats in local time would otherwise
// only be checked in the zone of the machine, often UTC.
namespace tv::test {

class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalTimeZone() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace tv::test
