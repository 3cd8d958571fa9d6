// The two promotion feeds through the fetcher's handlers, as a table: what each feed leaves
// in the fetcher and the settings store, and which downloads it starts. No network: the
// responses are made here, and the downloads are only started (no frame runs them).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/files/FileUtils.h"
#include "engine/store/Settings.h"
#include "promo/Promotion.h"
#include "tests/unit/store/TempDir.h"

namespace tumbleberry::testing {
namespace {

using engine::net::HttpResponse;

// Keeps all four places, empty ones too, so four unset ids read ",,," and a lost fourth id shows
// as a trailing comma, as in "a,b,c,".
std::string joined(const FeedAppIds& ids) {
  return ids[0] + "," + ids[1] + "," + ids[2] + "," + ids[3];
}

// Watches the trace: the batches started, whether "laodingImages" was written, and the
// fetcher's rules fields at the moment the new-apps sheet's download started.
struct Watch {
  // Not owned: the sink reads through it during each thumbLoader start, so the Promotion must
  // outlive the Watch.
  Promotion* promotion = nullptr;
  std::string started;
  // Stays empty when no thumbLoader batch starts, which is what such rows expect.
  std::string sawAtThumbStart;
  bool loadingWritten = false;
  engine::trace::Sink previous;

  // The sink captures this, so the Watch has to stay where it was built until its destructor puts
  // the previous sink back.
  explicit Watch(Promotion& p) : promotion(&p) {
    previous = engine::trace::setSink([this](const engine::trace::Event& e) {
      // A missing key gives an empty string, but a value of another type makes std::get throw, so
      // ask only for keys that hold text.
      const auto text = [&e](const char* key) {
        const engine::trace::Value* v = e.find(key);
        return v ? std::get<std::string>(*v) : std::string();
      };
      if (e.kind == "download" && text("result") == "started") {
        started += (started.empty() ? "" : ",") + text("batch");
        if (text("batch") == "thumbLoader") {
          // Read inside the event, not after the handler returns, so it shows the order of the
          // handler's steps. The first rules row expects "p,q,r,s|oldApp|oldImg" here but
          // a1,a2,a3,a4 in the summary: the thumb download starts before the new ids, app and
          // picture address are stored.
          sawAtThumbStart = joined(promotion->newAppIds) + "|" + promotion->promotionAppId + "|" +
                            promotion->promotionImageUrl;
        }
      }
      // Notes the write whatever its value, because the key may already hold the value written.
      if (e.kind == "setting" && text("key") == keys::laodingImages.name) loadingWritten = true;
    });
  }
  ~Watch() { engine::trace::setSink(std::move(previous)); }
};

// The first three parts come from the object and the last from the settings store, so a feed that
// is parsed but not stored, or the reverse, shows in one string.
std::string exitSummary(const Promotion& p) {
  return "ids=" + joined(p.exitIds) + " url=" + p.exitImageUrl +
         " parsed=" + (p.exitParsed ? "yes" : "no") +
         " stored=" + read(keys::rulesExitMetaResponce);
}

// The numbers appear twice, first from the object's fields and then from the settings keys,
// because the two can differ: text that is no number leaves 0 in the field while the key keeps its
// launch value.
std::string rulesSummary(const Promotion& p) {
  auto n = [](int v) { return std::to_string(v); };
  return "on=" + n(p.rulesSwitch0) + n(p.rulesSwitch1) + " numbers=" + n(p.useCase) + "," +
         n(p.load) + "," + n(p.show) + " keys=" + n(read(keys::useCase)) + "," +
         n(read(keys::load)) + "," + n(read(keys::show)) + " new=" + joined(p.newAppIds) +
         " thumb=" + p.thumbImageUrl + " app=" + p.promotionAppId + " img=" + p.promotionImageUrl;
}

// What the launch leaves before the fetcher answers: the policy screen's numbers and the
// splash's promotion keys.
void launchDefaults() {
  // The three numbers are non-zero and differ from each other, so a key the handler left alone is
  // recognisable: the server error row still expects keys=2,5,1.
  write(keys::useCase, 2);
  write(keys::load, 5);
  write(keys::show, 1);
  write(keys::rulesMetaResponce, "NULL");
  write(keys::rulesExitMetaResponce, "NULL");
  // Starts as true so that the 404 and 500 rows, which expect false, prove that a failed response
  // clears it.
  write(keys::laodingImages, true);
}

// An earlier parse in the same run.
void earlierRules(Promotion& p) {
  // None of these values occurs in kRules, so a leftover can't be mistaken for a freshly parsed
  // value.
  p.newAppIds = {"p", "q", "r", "s"};
  p.promotionAppId = "oldApp";
  p.promotionImageUrl = "oldImg";
}

enum class Feed { Exit, Rules };

// One response and everything it should leave behind. The body is also the text expected in the
// store after a 200, so it must be the exact response.
struct Row {
  const char* what;
  Feed feed;
  std::string body;
  int status;
  // Runs after the launch defaults and may override them; nullptr means no further preparation.
  std::function<void(Promotion&)> before;
  std::string expected;         // exitSummary or rulesSummary afterwards
  std::string started;          // batches started, in order
  std::string sawAtThumbStart;  // newAppIds|promotionAppId|promotionImageUrl then
  bool loadingAfter;            // "laodingImages" afterwards
};

// Nine pieces split at '|', each with its value after '='. The first two are the switches, giving
// on=10, then come three numbers, the ids, the thumb address, the app id and the picture address.
// Load is 0 to show that a zero is stored like other numbers.
const std::string kRules =
    "full=on|policy=off|useCase=3|load=0|show=1|apps=a1,a2,a3,a4|"
    "thumb=http://s/new.png|promoId=net.qorlin.X|promoImg=http://s/ad.png";

TEST(PromotionFeeds, EachFeedLeavesWhatTheFormatSays) {
  engine::log::setQuiet(true);
  const engine::testing::TempDir dir;
  engine::FileUtils::instance().setWritablePath(dir.path());
  const std::string w = engine::FileUtils::instance().getWritablePath();
  // Some rows pin down odd results. Two ids "a,b" over p,q,r,s give a,q,r,b: the first goes to the
  // first place, the last to the fourth, and the middle two stay. In the row with bad numbers,
  // "three" and 99999999999 leave 0 in the fields and the launch's 2 and 5 in the keys, while " -7
  // seconds" gives -7 in both.
  const Row rows[] = {
      {"exit feed", Feed::Exit, "<ids>a,b,c,d</ids><img>u</img>", 200, nullptr,
       "ids=a,b,c,d url=u parsed=yes stored=<ids>a,b,c,d</ids><img>u</img>", "exitLoader", "",
       true},
      {"exit feed after an XML declaration", Feed::Exit,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ids>a,b,c,d</ids><img>u</img>\n", 200, nullptr,
       "ids=a,b,c,d url=u parsed=yes stored=<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       "<ids>a,b,c,d</ids><img>u</img>\n",
       "exitLoader", "", true},
      {"exit markers twice: the last opening, the first closing id", Feed::Exit,
       "<ids>x<ids>a,b,c,d</ids>y</ids><img>v<img>u</img>", 200, nullptr,
       "ids=a,b,c,d url=u parsed=yes stored=<ids>x<ids>a,b,c,d</ids>y</ids><img>v<img>u</img>",
       "exitLoader", "", true},
      {"five exit ids: the fourth place is lost, the address kept", Feed::Exit,
       "<ids>a,b,c,d,e</ids><img>u</img>", 200, [](Promotion& p) { p.exitImageUrl = "earlier"; },
       "ids=a,b,c, url=earlier parsed=yes stored=<ids>a,b,c,d,e</ids><img>u</img>", "exitLoader",
       "", true},
      {"exit feed of twelve pieces", Feed::Exit, "<ids>a,b,c,d</ids><img>u</img>,,,,,,,,", 200,
       nullptr, "ids=a,b,c,d url=u parsed=yes stored=<ids>a,b,c,d</ids><img>u</img>,,,,,,,,",
       "exitLoader", "", true},
      {"exit feed without </img> keeps the address", Feed::Exit, "<ids>a,b,c,d</ids><img>u", 200,
       nullptr, "ids=a,b,c,d url= parsed=yes stored=<ids>a,b,c,d</ids><img>u", "exitLoader", "",
       true},
      {"exit feed not found", Feed::Exit, "<ids>a,b,c,d</ids><img>u</img>", 404, nullptr,
       "ids=,,, url= parsed=no stored=NULL", "", "", false},

      {"rules: switches, numbers, ids, both pictures", Feed::Rules, kRules, 200, earlierRules,
       "on=10 numbers=3,0,1 keys=3,0,1 new=a1,a2,a3,a4 thumb=http://s/new.png app=net.qorlin.X "
       "img=http://s/ad.png",
       "thumbLoader,promotionLoader", "p,q,r,s|oldApp|oldImg", true},
      {"rules: two '=' and a bare 'on'", Feed::Rules, "x=y=on|on|a=b=2|l=4|s=s=0|,,,||||", 200,
       nullptr, "on=11 numbers=2,4,0 keys=2,4,0 new=,,, thumb= app= img=", "", "", true},
      {"rules: piece 5 with two ids", Feed::Rules, "on|on|2|5|1|a,b||app|", 200,
       [](Promotion& p) {
         p.newAppIds = {"p", "q", "r", "s"};
       },
       "on=11 numbers=2,5,1 keys=2,5,1 new=a,q,r,b thumb= app=app img=", "", "", true},
      {"rules: pieces 6 and 8 empty start nothing, not even laodingImages", Feed::Rules,
       "on|off|2|5|1|a,b,c,d||app|", 200, [](Promotion&) { write(keys::laodingImages, false); },
       "on=10 numbers=2,5,1 keys=2,5,1 new=a,b,c,d thumb= app=app img=", "", "", false},
      {"rules: numbers that are not numbers or do not fit", Feed::Rules,
       "on|on|useCase=three|load=99999999999|show= -7 seconds|a,b,c,d|||", 200, nullptr,
       "on=11 numbers=0,0,-7 keys=2,5,-7 new=a,b,c,d thumb= app= img=", "", "", true},
      {"rules: the smallest and largest int fit", Feed::Rules,
       "on|on|-2147483648|2147483647|+0|a,b,c,d|||", 200, nullptr,
       "on=11 numbers=-2147483648,2147483647,0 keys=-2147483648,2147483647,0 new=a,b,c,d thumb= "
       "app= img=",
       "", "", true},
      {"rules: eleven pieces, the first nine read", Feed::Rules,
       "on|on|3|0|1|a,b,c,d||app|http://s/ad.png|extra|more", 200, nullptr,
       "on=11 numbers=3,0,1 keys=3,0,1 new=a,b,c,d thumb= app=app img=http://s/ad.png",
       "promotionLoader", "", true},
      {"rules: only five pieces", Feed::Rules, "on|on|3|0|1", 200, nullptr,
       "on=11 numbers=3,0,1 keys=3,0,1 new=,,, thumb= app= img=", "", "", true},
      {"rules: server error", Feed::Rules, kRules, 500, nullptr,
       "on=00 numbers=0,0,0 keys=2,5,1 new=,,, thumb= app= img=", "", "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one settings store. The empty paths expected below for pictures that were not
    // started hold only if values from earlier rows are gone.
    engine::Settings::instance().close();
    launchDefaults();
    // A new object for each row, so the summary of a failed response shows untouched fields: on=00
    // numbers=0,0,0.
    Promotion p;
    if (row.before) row.before(p);
    // Built after the defaults and the row's preparation, so their writes to laodingImages don't
    // count as the handler's. Being declared after p, it is also destroyed first, while its
    // pointer is still good.
    Watch watch(p);
    HttpResponse response{"Get Response", "http://s/feed", row.status, row.body, ""};
    if (row.feed == Feed::Exit) {
      p.onHttpRequestCompleted(nullptr, response);
      EXPECT_EQ(exitSummary(p), row.expected);
    } else {
      p.onHttpRequestCompleted2(nullptr, response);
      EXPECT_EQ(rulesSummary(p), row.expected);
      // The raw text is kept only for status 200; otherwise the launch's "NULL" must still be
      // there.
      EXPECT_EQ(read(keys::rulesMetaResponce), row.status == 200 ? row.body : "NULL");
      EXPECT_EQ(p.rulesParsed, row.status == 200);
    }
    EXPECT_EQ(watch.started, row.started);
    EXPECT_EQ(watch.sawAtThumbStart, row.sawAtThumbStart);
    EXPECT_EQ(read(keys::laodingImages), row.loadingAfter);
    // The value alone can't prove this, since the launch already left true there; only the trace
    // tells an untouched key from one written true again.
    if (row.started.empty() && row.status == 200) {
      EXPECT_FALSE(watch.loadingWritten) << "laodingImages written with nothing to download";
    }
    // A started picture has its path at once, and reads as not on disk yet.
    const struct {
      const char* batch;
      const StringKey& path;
      const char* file;
      const BoolKey& complete;
    } pictures[] = {
        {"exitLoader", keys::exitImagePath, "exitImage.png", keys::downloadExitImageComplete},
        {"promotionLoader", keys::adImagePath, "adImage.png", keys::downloadAdImageComplete},
        {"thumbLoader", keys::newImagePath, "newImage.png", keys::downloadThumbImageComplete}};
    for (const auto& picture : pictures) {
      // A substring search is enough because none of the three batch names contains another.
      if (row.started.find(picture.batch) == std::string::npos) {
        EXPECT_EQ(read(picture.path), "") << picture.batch;
        continue;
      }
      EXPECT_EQ(read(picture.path), w + picture.file);
      EXPECT_FALSE(read(picture.complete));
    }
  }
  // The store is closed and the path reset while dir still exists, since dir is destroyed only at
  // the end of the scope.
  engine::Settings::instance().close();
  engine::FileUtils::instance().reset();
  engine::log::setQuiet(false);
}

// The error rules count every report: the first error resets the exit feed's text, the
// second the rules' text, later ones nothing; a batch's success report leaves its picture's
// completion key true, a file's report is only counted.
TEST(PromotionFeeds, DownloadReportsFollowTheirCount) {
  engine::log::setQuiet(true);
  engine::Settings::instance().close();
  Promotion p;
  // The texts and flags are the whole state expected after the step, including what earlier steps
  // of the run left.
  struct Step {
    const char* report;  // "error", or the success report's custom id
    const char* exitText;
    const char* rulesText;
    bool exitDone, adDone, thumbDone;
  };
  // The file's address matches no batch, so it changes no key but still uses up the first count.
  // That makes the error the third report, too late to reset either text.
  const Step steps[] = {
      {"http://s/new.png", "exit", "rules", false, false, false},
      {"thumbLoader", "exit", "rules", false, false, true},
      {"error", "exit", "rules", false, false, true},  // third report: nothing
  };
  const Step first[] = {
      {"error", "NULL", "rules", false, false, false},
      {"promotionLoader", "NULL", "rules", false, true, false},
      {"error", "NULL", "rules", false, true, false},  // third: nothing
  };
  // What counts is the place among all reports, not among errors: the only error here comes
  // second, after a success, so it resets the rules' text and leaves the exit text alone.
  const Step second[] = {
      {"exitLoader", "exit", "rules", true, false, false},
      {"error", "exit", "NULL", true, false, false},
  };
  // The arrays differ in length and so in type; copying them into vectors lets one loop run all
  // three.
  for (const auto& run : {std::vector<Step>(std::begin(steps), std::end(steps)),
                          std::vector<Step>(std::begin(first), std::end(first)),
                          std::vector<Step>(std::begin(second), std::end(second))}) {
    // All runs share one Promotion, so the count must start again by hand, or the second run's
    // first error would be taken as a fourth report.
    p.reportCount = 0;
    write(keys::rulesExitMetaResponce, "exit");
    write(keys::rulesMetaResponce, "rules");
    for (const BoolKey* k : {&keys::downloadExitImageComplete, &keys::downloadAdImageComplete,
                             &keys::downloadThumbImageComplete}) {
      // Without this the thumb key left true by the first run would fail the second run's first
      // step.
      write(*k, false);
    }
    for (const Step& s : run) {
      SCOPED_TRACE(s.report);
      // Compared as a std::string, because == on two char pointers would compare addresses.
      if (std::string(s.report) == "error") {
        p.errorCallback({});
      } else {
        p.successCallback("", "", s.report);
      }
      EXPECT_EQ(read(keys::rulesExitMetaResponce), s.exitText);
      EXPECT_EQ(read(keys::rulesMetaResponce), s.rulesText);
      EXPECT_EQ(read(keys::downloadExitImageComplete), s.exitDone);
      EXPECT_EQ(read(keys::downloadAdImageComplete), s.adDone);
      EXPECT_EQ(read(keys::downloadThumbImageComplete), s.thumbDone);
    }
    // Successes, errors and file reports each add one, including those that changed nothing.
    EXPECT_EQ(p.reportCount, static_cast<int>(run.size()));
  }
  engine::Settings::instance().close();
  engine::log::setQuiet(false);
}

}  // namespace
}  // namespace tumbleberry::testing
