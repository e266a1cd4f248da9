#include "text/StringTable.h"

// Every interface text, one row per key: { key, English form (nullptr when the key is the English
// text), Simplified Chinese }. Placeholders: %@ text, %lld integer; %1$@ picks by position.
namespace {

constexpr StringTable::Row table[] = {
    // Product
    {u"Quorlin", nullptr, u"Quorlin"},
    {u"OK", nullptr, u"好"},

    // Destinations
    {u"All Moments", nullptr, u"全部时刻"},
    {u"Pinned", nullptr, u"已置顶"},
    {u"Countdowns", nullptr, u"倒数日"},
    {u"Count-ups", nullptr, u"正数日"},
    {u"Explore Holidays", nullptr, u"探索节假日"},
    {u"Date Tools", nullptr, u"日期工具"},
    {u"Family & Share", nullptr, u"家庭与分享"},
    {u"Themes", nullptr, u"主题"},

    // Shared controls
    {u"On", nullptr, u"开"},
    {u"Off", nullptr, u"关"},
    {u"Pin to Top", nullptr, u"置顶"},
    {u"Pin Moment", nullptr, u"置顶时刻"},
    {u"Unpin Moment", nullptr, u"取消置顶"},
    {u"Share Moment", nullptr, u"分享时刻"},
    {u"Edit Moment", nullptr, u"编辑时刻"},
    {u"Delete Moment", nullptr, u"删除时刻"},
    {u"Copy Link", nullptr, u"复制链接"},
    {u"Copy Share Link", nullptr, u"复制分享链接"},
    {u"Share & Export…", nullptr, u"分享与导出…"},
    {u"Up Next", nullptr, u"下一个"},
    {u"Countdown", nullptr, u"倒数"},
    {u"Count-up", nullptr, u"正数"},
    {u"Clay", nullptr, u"黏土"},
    {u"Island", nullptr, u"岛屿"},

    // Main window and moments stage
    {u"Moments", nullptr, u"时刻"},
    {u"New Moment", nullptr, u"新建时刻"},
    {u"New Moment (⌘N)", nullptr, u"新建时刻（⌘N）"},
    {u"Search moments", nullptr, u"搜索时刻"},
    {u"Search Moments", nullptr, u"搜索时刻"},
    {u"Search Results", nullptr, u"搜索结果"},
    {u"Pinned Moments", nullptr, u"置顶时刻"},
    {u"Upcoming Moments", nullptr, u"即将到来"},
    {u"Pin on Add", nullptr, u"添加时置顶"},
    {u"No pinned moments yet", nullptr, u"还没有置顶的时刻"},
    {u"Click the pin icon on any moment card to keep it pinned at the top.", nullptr,
     u"点按任意时刻卡片上的图钉图标，即可将它固定在顶部。"},
    {u"Browse All Moments", nullptr, u"浏览全部时刻"},
    {u"No moments here yet", nullptr, u"这里还没有时刻"},
    {u"No matching moments", nullptr, u"没有匹配的时刻"},
    {u"Added “%@”", nullptr, u"已添加“%@”"},
    {u"Unpinned", nullptr, u"已取消置顶"},
    {u"Pinned to Top", nullptr, u"已置顶"},
    {u"Delete this moment?", nullptr, u"要删除这个时刻吗？"},
    {u"Share link copied.", nullptr, u"分享链接已复制。"},
    {u"%@d", nullptr, u"%@天"},
    {u"%@天", nullptr, u"%@天"},
    {u"Days", nullptr, u"天"},
    {u"Hours", nullptr, u"时"},
    {u"Mins", nullptr, u"分"},
    {u"Focus in Hero", nullptr, u"在主卡片中显示"},
    {u"Pinned · %lld / %lld", nullptr, u"已置顶 · %lld / %lld"},
    {u"Previous Pinned Moment", nullptr, u"上一个置顶时刻"},
    {u"Next Pinned Moment", nullptr, u"下一个置顶时刻"},
    {u"Quick add — e.g. Rome Trip 2027-05-01", nullptr, u"快速添加——例如：罗马旅行 2027-05-01"},
    {u"Moment date", nullptr, u"时刻日期"},
    {u"Add", nullptr, u"添加"},

    // Event types
    {u"type.birthday", u"Birthday", u"生日"},
    {u"type.anniversary", u"Anniversary", u"纪念日"},
    {u"type.wedding", u"Wedding", u"婚礼"},
    {u"type.travel", u"Travel", u"旅行"},
    {u"type.holiday", u"Holiday", u"节假日"},
    {u"type.graduation", u"Graduation", u"毕业"},
    {u"type.baby", u"Baby", u"宝宝"},
    {u"type.pet", u"Pet", u"宠物"},
    {u"type.home", u"Home", u"家"},
    {u"type.exam", u"Exam", u"考试"},
    {u"type.concert", u"Concert", u"演出"},
    {u"type.sports", u"Sports", u"体育赛事"},
    {u"type.reunion", u"Reunion", u"团聚"},
    {u"type.wish", u"Wish", u"心愿"},
    {u"type.payday", u"Payday", u"发薪日"},
    {u"type.romance", u"Romance", u"恋爱"},
    {u"type.launch", u"Launch", u"发布"},
    {u"type.retirement", u"Retirement", u"退休"},
    {u"type.newcar", u"New Car", u"新车"},
    {u"type.camping", u"Camping", u"露营"},
    {u"type.wellness", u"Wellness", u"身心健康"},
    {u"type.renewal", u"Renewal", u"续期"},
    {u"type.custom", u"Custom", u"自定义"},

    // Featured-event categories
    {u"featured.sports", u"Sports", u"体育"},
    {u"featured.sky", u"Sky", u"天象"},
    {u"featured.culture", u"Culture", u"文化"},
    {u"featured.film", u"Film", u"电影"},
    {u"featured.tech", u"Tech", u"科技"},
    {u"featured.civic", u"Civic", u"公共事务"},
};

} // namespace

std::span<const StringTable::Row> StringTable::rows()
{
    return table;
}
