// promo-server: the sample promotion server for the desktop game (see README.md).
//
//   promo-server [--port N] [--port-file FILE] [--pictures DIR] [--fault MODE]
//                [--fault-on all|feeds|pictures] [--delay S] [--rules FILE] [--exit FILE]
//                [--quiet]
//
// It prints "promo-server: serving http://127.0.0.1:PORT ..." and writes PORT to the port
// file, then serves until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/promotion/SampleApps.h"
#include "tools/promo-server/PromoServer.h"

namespace {

using namespace promoserver;

int usage(const std::string& message) {
  std::fprintf(stderr,
               "promo-server: %s\n"
               "usage: promo-server [--port N] [--port-file FILE] [--pictures DIR]\n"
               "                    [--fault MODE] [--fault-on all|feeds|pictures] [--delay S]\n"
               "                    [--rules FILE] [--exit FILE] [--quiet]\n"
               "  MODE: %s\n",
               message.c_str(), faultNames().c_str());
  return 2;
}

bool readText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Written whole or not at all: a reader polling for the file never sees half a number.
bool writePortFile(const std::string& path, int port) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary);
    out << port << "\n";
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

bool number(const std::string& text, double lo, double hi, double& out) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(v >= lo && v <= hi)) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ServerOptions options;
  options.pictureDir = std::string(TB_ASSET_DIR) + "/" + assets::promotion::kPictureFolder;
  options.logRequests = true;
  std::string portFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quiet") {
      options.logRequests = false;
      continue;
    }
    if (a == "--help" || a == "-h") return usage("the sample promotion server"), 0;
    if (i + 1 >= argc) return usage(a + " needs a value");
    const std::string v = argv[++i];
    double n = 0;
    if (a == "--port") {
      if (!number(v, 0, 65535, n) || n != static_cast<int>(n)) return usage("bad --port " + v);
      options.port = static_cast<int>(n);
    } else if (a == "--port-file") {
      portFile = v;
    } else if (a == "--pictures") {
      options.pictureDir = v;
    } else if (a == "--fault") {
      const auto fault = faultByName(v);
      if (!fault) return usage("unknown fault '" + v + "'");
      options.fault = *fault;
    } else if (a == "--fault-on") {
      const auto scope = scopeByName(v);
      if (!scope) return usage("--fault-on must be all, feeds or pictures");
      options.scope = *scope;
    } else if (a == "--delay") {
      if (!number(v, 0, 3600, n)) return usage("bad --delay " + v);
      options.delaySeconds = n;
    } else if (a == "--rules" || a == "--exit") {
      std::string& text = a == "--rules" ? options.rulesTemplate : options.exitTemplate;
      if (!readText(v, text)) return usage("cannot read " + v);
    } else {
      return usage("unknown option '" + a + "'");
    }
  }

  // The signals are taken by sigwait below, not by a handler that could run anywhere.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  PromoServer server(options);
  std::string error;
  const int port = server.start(&error);
  if (port == 0) {
    std::fprintf(stderr, "promo-server: %s\n", error.c_str());
    return 1;
  }
  std::printf("promo-server: serving %s (fault: %s)\n", server.baseUrl().c_str(),
              std::string(faultName(options.fault)).c_str());
  std::fflush(stdout);
  if (!portFile.empty() && !writePortFile(portFile, port)) {
    std::fprintf(stderr, "promo-server: cannot write %s\n", portFile.c_str());
    return 1;
  }
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
