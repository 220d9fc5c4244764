/*
 * Hands each message to the redirected sink if there is one, and otherwise to a console logger on
 * standard error that is made on first use.
 */
#include "engine/platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/platform/Application.h"

namespace Engine {
namespace {

Log::Sink redirection;
int errorCount = 0;

spdlog::logger& Console() {
    // Runs once, since spdlog refuses to register a second logger under the same name.
    static const auto console = [] {
        auto logger = spdlog::stderr_color_mt(Application::Name());
        logger->set_pattern("%^%l%$: %v");
        return logger;
    }();
    return *console;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    // Counted before the sink is consulted, so redirected errors count too.
    if (level == LogLevel::Error) ++errorCount;
    if (redirection) return redirection(level, message);
    switch (level) {
        case LogLevel::Info: return Console().info(message);
        case LogLevel::Warning: return Console().warn(message);
        case LogLevel::Error: return Console().error(message);
    }
}

void Log::Redirect(Sink sink) { redirection = std::move(sink); }

int Log::ErrorCount() { return errorCount; }

}  // namespace Engine
