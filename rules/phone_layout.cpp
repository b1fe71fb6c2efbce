#include "rules/phone_layout.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace corvell::layout {
namespace {

// One column as wide as a 360 px screen leaves beside the page's margins.
constexpr std::int16_t kColumn = 344;

// The jam grid on the narrow form: the column of each counting section (first to fifth, the fifth
// on the left as in the window) and the row of each bit, in the JAM frame; each cell as wide as a
// caption such as "J10 (17)" needs.
constexpr std::array<std::int16_t, 5> kPhoneSectionLeft{276, 208, 140, 72, 4};
constexpr std::array<std::int16_t, 4> kPhoneBitTop{96, 124, 152, 180};
constexpr std::int16_t kCellWidth = 66;
constexpr std::int16_t kCellHeight = 24;

// clang-format off
// Name, then Left, Top, Width, Height in CSS pixels, in the control's container. The jam boxes
// stand in the grid's cells.
constexpr PhonePlace kWindowPlaces[] = {
    // The title, then the entry with the preset and the remainder.
    {"lblTitle",     {0,   0,   kColumn, 44}},
    {"lblDivideBy",  {0,   52,  200, 32}},
    {"txtDivideByN", {208, 52,  104, 32}},
    {"lblPreset",    {0,   92,  200, 28}},
    {"txtPreset",    {208, 92,  104, 28}},
    {"lblReminder",  {0,   126, 200, 28}},
    {"txtReminder",  {208, 126, 104, 28}},
    {"fraMODE",      {0,   166, kColumn, 140}},
    {"fraJAM",       {0,   314, kColumn, 302}},

    // In the MODE frame: the modes in a row, then the K boxes, each after its level, then
    // the modes of the first and the fifth section.
    {"Opt_2",    {8,   26,  60,  28}},
    {"Opt_4",    {74,  26,  60,  28}},
    {"Opt_5",    {140, 26,  60,  28}},
    {"Opt_8",    {206, 26,  60,  28}},
    {"Opt_10",   {272, 26,  60,  28}},
    {"Line3",    {8,   62,  328, 1}},
    {"lblK_1",   {8,   70,  20,  28}},
    {"ckK_1",    {30,  70,  70,  28}},
    {"lblK_2",   {118, 70,  20,  28}},
    {"ckK_2",    {140, 70,  70,  28}},
    {"lblK_3",   {228, 70,  20,  28}},
    {"ckK_3",    {250, 70,  70,  28}},
    {"lblm1",    {8,   106, 128, 24}},
    {"lblMode1", {138, 106, 24,  24}},
    {"lblm5",    {170, 106, 136, 24}},
    {"lblMode5", {308, 106, 24,  24}},

    // In the JAM frame: each section's caption over its digit, then the grid between its bit marks,
    // then the legend, one box a line.
    {"lbl5h",     {4,   26,  kCellWidth, 18}},
    {"Label1",    {72,  26,  kCellWidth, 18}},
    {"Label2",    {140, 26,  kCellWidth, 18}},
    {"Label3",    {208, 26,  kCellWidth, 18}},
    {"Label4",    {276, 26,  kCellWidth, 18}},
    {"lblSec5",   {4,   46,  24,  24}},
    {"lblSec4",   {72,  46,  24,  24}},
    {"lblSec3",   {140, 46,  24,  24}},
    {"lblSec2",   {208, 46,  24,  24}},
    {"lblSec1",   {276, 46,  24,  24}},
    {"lblLSB",    {302, 74,  40,  16}},
    {"Line1",     {4,   92,  338, 1}},
    {"Line2",     {4,   208, 338, 1}},
    {"lblMSB",    {302, 212, 40,  16}},
    {"lblcolor",  {4,   234, 336, 60}},
    {"ckLegend1", {12,  238, 320, 24}},
    {"ckLegend0", {12,  266, 320, 24}},
};

// The fields with their captions, the help, the results with theirs, each neighbour above its
// button, the result line, the channel of the N on screen, and the choices.
constexpr PhonePlace kDialogPlaces[] = {
    {"lblChannel",         {0,   8,   110, 32}},
    {"txtChannel",         {118, 8,   218, 32}},
    {"lblReference",       {0,   44,  110, 32}},
    {"txtReference",       {118, 44,  218, 32}},
    {"lblPrescaler",       {0,   80,  110, 32}},
    {"txtPrescaler",       {118, 80,  218, 32}},
    {"lblOffset",          {0,   116, 110, 32}},
    {"txtOffset",          {118, 116, 218, 32}},
    {"lblFieldHelp",       {8,   152, 328, 36}},
    {"LineFields",         {8,   194, 328, 1}},
    {"lblVcoCaption",      {0,   200, 110, 20}},
    {"lblVco",             {118, 200, 218, 20}},
    {"lblNCaption",        {0,   222, 110, 20}},
    {"lblN",               {118, 222, 218, 20}},
    {"lblAchievedCaption", {0,   244, 110, 20}},
    {"lblAchieved",        {118, 244, 218, 20}},
    {"lblErrorCaption",    {0,   266, 110, 20}},
    {"lblError",           {118, 266, 218, 20}},
    {"lblLower",           {8,   292, 328, 20}},
    {"cmdUseLower",        {176, 314, 160, 32}},
    {"lblUpper",           {8,   352, 328, 20}},
    {"cmdUseUpper",        {176, 374, 160, 32}},
    {"lblResult",          {8,   414, 328, 64}},
    {"lblChannelOfN",      {8,   484, 328, 36}},
    {"cmdUseNInMode",      {8,   528, 128, 32}},
    {"cmdUseN",            {144, 528, 92,  32}},
    {"cmdCancel",          {244, 528, 92,  32}},
};

// The channel plan as the window's columns read in Tab order: the loop with its help, the image,
// then the list, its import and the image it may come from, the table, the result line, the loop chosen for it and the saves. The table scrolls within
// itself, sideways too: its eight columns keep their text at the form's size.
constexpr PhonePlace kPlanPlaces[] = {
    {"lblReference",  {0,   8,    184, 32}},
    {"txtReference",  {192, 8,    152, 32}},
    {"lblPrescaler",  {0,   44,   184, 32}},
    {"txtPrescaler",  {192, 44,   152, 32}},
    {"lblOffset",     {0,   80,   184, 32}},
    {"txtOffset",     {192, 80,   152, 32}},
    {"lblTxOffset",   {0,   116,  184, 32}},
    {"txtTxOffset",   {192, 116,  152, 32}},
    {"lblShift",      {0,   152,  184, 32}},
    {"txtShift",      {192, 152,  152, 32}},
    {"lblFieldHelp",  {8,   188,  336, 36}},
    {"lblFormat",     {0,   232,  184, 32}},
    {"cboFormat",     {192, 232,  152, 32}},
    {"lblByte",       {0,   268,  184, 32}},
    {"cboByte",       {192, 268,  152, 32}},
    {"lblAddress",    {0,   304,  184, 32}},
    {"cboAddress",    {192, 304,  152, 32}},
    {"lblTxLine",     {0,   340,  184, 32}},
    {"txtTxLine",     {192, 340,  152, 32}},
    {"lblFill",       {0,   376,  184, 32}},
    {"txtFill",       {192, 376,  152, 32}},
    {"lblSize",       {0,   412,  184, 32}},
    {"txtSize",       {192, 412,  152, 32}},
    {"chkInvert",     {192, 448,  152, 32}},
    {"lblChannels",   {0,   488,  kColumn, 24}},
    {"txtChannels",   {0,   512,  kColumn, 160}},
    {"cmdImport",     {0,   680,  168, 32}},
    {"cmdOpenImage",  {176, 680,  168, 32}},
    {"lblFirstChannel", {0, 720,  184, 32}},
    {"txtFirstChannel", {192, 720, 152, 32}},
    {"chkNearest",    {0,   756,  kColumn, 32}},
    {"lblMaxError",   {0,   792,  184, 32}},
    {"txtMaxError",   {192, 792,  152, 32}},
    {"chkSkipUnfit",  {0,   828,  kColumn, 32}},
    {"grdPlan",       {0,   868,  kColumn, 320}},
    {"lblResult",     {0,   1196, kColumn, 64}},
    {"cmdChooseLoop", {0,   1268, 168, 32}},
    {"cmdSaveImage",  {0,   1308, 168, 32}},
    {"cmdSaveTable",  {176, 1308, 168, 32}},
};
// clang-format on

constexpr int kWindowHeight = 616;
constexpr int kDialogHeight = 568;
constexpr int kPlanHeight = 1348;

constexpr std::size_t kCells = kSectionLeft.size() * kBitTop.size();
constexpr auto kJamBoxCount = static_cast<std::size_t>(kJamBoxes.count);

std::array<PhoneCell, kCells> jamCells() {
    std::array<PhoneCell, kCells> cells{};
    for (std::size_t c = 0; c < kCells; ++c) {
        const std::size_t s = c / kBitTop.size();
        const std::size_t b = c % kBitTop.size();
        cells.at(c) = {kSectionLeft.at(s),
                       kBitTop.at(b),
                       {kPhoneSectionLeft.at(s), kPhoneBitTop.at(b), kCellWidth, kCellHeight}};
    }
    return cells;
}

using WindowPlaces = std::array<PhonePlace, std::size(kWindowPlaces) + kJamBoxCount>;

// The table's places, then each jam box in the cell of the grid it stands in in the window.
WindowPlaces windowPlaces(std::span<const PhoneCell> cells) {
    WindowPlaces places{};
    std::copy(std::begin(kWindowPlaces), std::end(kWindowPlaces), places.begin());
    for (std::size_t j = 0; j < kJamBoxCount; ++j) {
        const Control& box = control(kJamBoxes.element(j));
        const auto cell = std::find_if(cells.begin(), cells.end(), [&box](const PhoneCell& c) {
            return c.windowLeft == box.left && c.windowTop == box.top;
        });
        places.at(std::size(kWindowPlaces) + j) = {box.name, cell->rect};
    }
    return places;
}

} // namespace

const PhoneForm& phoneWindow() {
    static const auto cells = jamCells();
    static const auto places = windowPlaces(cells);
    static const PhoneForm form{kColumn, kWindowHeight, places, cells};
    return form;
}

const PhoneForm& phoneDialog() {
    static const PhoneForm form{kColumn, kDialogHeight, kDialogPlaces, {}};
    return form;
}

const PhoneForm& phonePlan() {
    static const PhoneForm form{kColumn, kPlanHeight, kPlanPlaces, {}};
    return form;
}

} // namespace corvell::layout
