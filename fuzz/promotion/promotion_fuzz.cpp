// Both promotion feeds through the fetcher's handlers, on any bytes: no crash, nothing read
// or written out of bounds, every rules number read exactly as the C library reads one, and
// every store id that passes as a package name makes a store link the platform accepts.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/UrlCheck.h"
#include "promo/Promotion.h"
#include "promo/PromotionFeeds.h"
#include "promo/StoreLink.h"

namespace {

// strtol's answer where it fits an int, else nothing.
std::optional<int> reference(const std::string& value) {
  const char* begin = value.c_str();
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE || n < INT_MIN || n > INT_MAX) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setQuiet(true);
  // The picture paths are only written down (no frame runs the downloads), but not at home.
  static char folder[] = "/tmp/tb-fuzz-promotion-XXXXXX";
  if (::mkdtemp(folder)) {
    engine::FileUtils::instance().setWritablePath(folder);
    std::atexit([] { ::rmdir(folder); });
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  tumbleberry::Promotion promotion;
  const engine::net::HttpResponse response{"Get Response", "http://s/", 200, body, ""};
  promotion.onHttpRequestCompleted(nullptr, response);
  promotion.onHttpRequestCompleted2(nullptr, response);

  for (const std::string& piece : promotion.rulesPieces) {
    const std::string value(tumbleberry::ruleValue(piece));
    // Digits the C library would read past a NUL are not part of a feed's text.
    if (value.find('\0') != std::string::npos) continue;
    if (tumbleberry::ruleInteger(value) != reference(value)) std::abort();
  }
  auto checkLink = [](const std::string& id) {
    if (!tumbleberry::isPackageName(id)) return;
    if (id.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._") !=
            std::string::npos ||
        !engine::checkUrl(tumbleberry::storePageAddress(id)).ok) {
      std::abort();
    }
  };
  for (const std::string& id : promotion.exitIds) checkLink(id);
  for (const std::string& id : promotion.newAppIds) checkLink(id);
  checkLink(promotion.promotionAppId);
  return 0;
}
