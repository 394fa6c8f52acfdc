// Building a layout costs time in proportion to its pages: ten times the
// pages take about ten times as long (not a hundred), for one spread of
// many pages and for many spreads of one page. The last page and spread
// are where the earlier ones leave room for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "DocumentTestSupport.h"
#include "layout/IGeometry.h"
#include "layout/ISpread.h"
#include "layout/ISpreadList.h"
#include "layout/ITransform.h"

namespace {

class LayoutBuildCostTest : public twtest::HostFixture {
protected:
    // The fastest of two builds of the description, in seconds.
    double BuildSeconds(const std::string& text) {
        double best = 1e9;
        for (int run = 0; run < 2; ++run) {
            std::string error;
            auto start = std::chrono::steady_clock::now();
            IDocument* doc = host::LoadDocumentJsonText(text, "cost.json", "", &error);
            std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            EXPECT_NE(doc, nullptr) << error;
            if (doc) Check(doc);
            if (doc) host::DocumentManager::Get().Close(doc);
            best = std::min(best, took.count());
        }
        return best;
    }
    // The last spread's last page follows the pages before it, and the last
    // spread lies below the one before it.
    void Check(IDocument* doc) {
        IDataBase* db = doc->GetDocumentDataBase();
        InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
        const int32 n = spreads->GetSpreadCount();
        InterfacePtr<ISpread> last(db, spreads->GetNthSpreadUID(n - 1), UseDefaultIID());
        const int32 pages = last->GetNumPages();
        InterfacePtr<IGeometry> page(db, last->GetNthPageUID(pages - 1), UseDefaultIID());
        EXPECT_EQ(page->GetPathBoundingBox().Left(), 612.0 * (pages - 1));
        if (n < 2) return;
        InterfacePtr<ITransform> a(db, spreads->GetNthSpreadUID(n - 2), UseDefaultIID());
        InterfacePtr<ITransform> b(db, spreads->GetNthSpreadUID(n - 1), UseDefaultIID());
        EXPECT_GT(b->GetInnerToParentMatrix().Ty(), a->GetInnerToParentMatrix().Ty());
    }
    static std::string OneSpread(int pages) {
        std::string list;
        for (int i = 0; i < pages; ++i) list += i ? ", {}" : "{}";
        return "{\"spreads\": [{\"pages\": [" + list + "]}]}";
    }
    static std::string OnePageSpreads(int spreads) {
        std::string list;
        for (int i = 0; i < spreads; ++i) list += i ? ", {\"pages\": [{}]}" : "{\"pages\": [{}]}";
        return "{\"spreads\": [" + list + "]}";
    }
};

TEST_F(LayoutBuildCostTest, TenTimesThePagesTakeAboutTenTimesAsLong) {
    struct Case {
        const char* name;
        std::string (*describe)(int);
        int small;
    };
    for (const Case& c : {Case{"one spread of many pages", OneSpread, 1000},
                          Case{"many spreads of one page", OnePageSpreads, 1000}}) {
        SCOPED_TRACE(c.name);
        const double small = BuildSeconds(c.describe(c.small)), large = BuildSeconds(c.describe(10 * c.small));
        // Linear is about 10; walking every page or spread for each new one is 45
        // to 100 at these sizes.
        EXPECT_LT(large, 25 * std::max(small, 1e-3)) << small << " s, then " << large << " s";
    }
}

}  // namespace
