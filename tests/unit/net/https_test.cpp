// https goes through TLS and checks the server against the system's certificates: a server
// whose certificate nobody trusts gets no request through, with the reason said.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/unit/net/NetFixture.h"
#include "tests/unit/store/TempDir.h"

namespace engine::testing {
namespace {

using net::HttpClient;
using net::HttpResponse;

// A certificate for 127.0.0.1 signed by its own key, valid for an hour, as PEM files.
bool writeSelfSigned(const std::string& certPath, const std::string& keyPath) {
  // The two nulls pick the default library context and no property query. Either pointer may come
  // back null, and ok then skips the filling in while the frees below still run, since both accept
  // null.
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* cert = X509_new();
  bool ok = key && cert;
  if (ok) {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Both times are offsets in seconds from now, so the certificate is valid from this moment
    // until 3600 seconds later.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate, so no chain can
    // lead from it to an authority in the system's store.
    X509_set_issuer_name(cert, name);
    // X509_sign returns the signature's size, or 0 on failure, hence the comparison.
    ok = X509_sign(cert, key, EVP_sha256()) > 0;
  }
  // Both files are opened before either is tested, so that when just one opens it is still closed
  // below.
  std::FILE* c = ok ? std::fopen(certPath.c_str(), "w") : nullptr;
  std::FILE* k = ok ? std::fopen(keyPath.c_str(), "w") : nullptr;
  ok = c && k && PEM_write_X509(c, cert) &&
       PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
  if (c) std::fclose(c);
  if (k) std::fclose(k);
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

class HttpsTest : public NetFixture {};

TEST_F(HttpsTest, AServerNobodyTrustsGetsNoRequestThrough) {
  const TempDir dir;
  ASSERT_TRUE(writeSelfSigned(dir.file("cert.pem"), dir.file("key.pem")));
  LocalServer tls(std::make_unique<httplib::SSLServer>(dir.file("cert.pem").c_str(),
                                                       dir.file("key.pem").c_str()));
  ASSERT_TRUE(tls.http().is_valid());
  bool served = false;
  // The handler would answer normally. If served stays false, the request was held back by the
  // client's certificate check and not by a missing route.
  tls.http().Get("/feed", [&](const httplib::Request&, httplib::Response& res) {
    served = true;
    res.set_content("secret", "text/plain");
  });
  tls.start();

  HttpClient client;
  HttpResponse got;
  int answers = 0;
  client.send({tls.url("/feed", "https"), "tls", [&](HttpClient*, const HttpResponse& r) {
                 ++answers;
                 got = r;
               }});
  // The wait ends at the first answer or after 600 frames, so a lost answer fails the assertion
  // below instead of hanging the run.
  for (int i = 0; i < 600 && answers == 0; ++i) frames(1);
  ASSERT_EQ(answers, 1);
  EXPECT_FALSE(got.succeeded());
  EXPECT_NE(got.error.find("certificate"), std::string::npos) << got.error;
  EXPECT_TRUE(got.body.empty());
  EXPECT_FALSE(served);
  tls.stop();
}

}  // namespace
}  // namespace engine::testing
