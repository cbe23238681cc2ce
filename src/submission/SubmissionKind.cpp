/*
 * Describes the fixed-width records of the two declaration kinds as constant tables: header,
 * person and insurance, each a list of fields with position, width, format and source.
 * Compile-time checks reject a table with a gap, an overlap or a wrong total, and tie the byte
 * counts of a kind to its tables. SubmissionKindOf picks one of two shared constants, so that a
 * caller handles both kinds through the same structure.
 */
#include "submission/SubmissionKind.h"

#include <algorithm>
#include <array>

namespace {

using enum FieldCode;

// clang-format off
constexpr RecordField kOrdinaryHeader[] = {
    {  11,  5, Fixed, u"   01" },
    {  16,  2, N, u"declaration_type" },
    {  18,  3, N, u"orgbra_branch_code" },
    {  21, 50, T, u"orgbra_branch_descr" },
    {  71, 80, T, u"employer_name" },
    { 151, 30, T, u"emp_first_name" },
    { 181, 30, T, u"emp_father_name" },
    { 211, 10, N, u"emp_employer_id" },
    { 221,  9, N, u"taxation_number" },
    { 230, 50, T, u"address_street" },
    { 280, 10, T, u"num" },
    { 290,  5, N, u"zip_code" },
    { 295, 30, T, u"city" },
    { 325,  2, N, u"from_month" },
    { 327,  4, N, u"from_year" },
    { 331,  2, N, u"to_month" },
    { 333,  4, N, u"to_year" },
    { 337,  8, N, u"total_days" },
    { 345, 12, A, u"total_salaries" },
    { 357, 12, A, u"total_contributions" },
    { 369,  8, D, u"createfldate" },
    { 377,  8, D, u"stop_date" },
    { 385, 30, Fixed, u"                              " },
};

// Record "2" of both kinds: the person; the construction kind adds the marital code.
constexpr std::array<RecordField, 9> kOrdinaryPerson = { {
    {   1,  1, Fixed, u"2" },
    {   2,  9, N, u"insured_id" },
    {  11, 11, NOrBlanks, u"amka" },
    {  22, 50, T, u"surname" },
    {  72, 30, T, u"name" },
    { 102, 30, T, u"father_name" },
    { 132, 30, T, u"mother_name" },
    { 162,  8, D, u"birth_date" },
    { 170,  9, N, u"taxation_id" },
} };

// Pay month and year are fields of their own here (25 and 27) and the days take three digits; the
// construction record has no such month and year and gives the days two.
constexpr RecordField kOrdinaryInsurance[] = {
    {   1,  1, Fixed, u"3" },
    {   2,  4, N, u"emp_branch_id" },
    {   6,  4, N, u"kad" },
    {  10,  1, T, u"full_day" },
    {  11,  1, T, u"all_days" },
    {  12,  1, N, u"sundays_sum" },
    {  13,  6, N, u"insur_categ_code" },
    {  19,  2, N, u"special_insur_code" },
    {  21,  4, N, u"covcod_cover_code" },
    {  25,  2, N, u"sal_month" },
    {  27,  4, N, u"sal_year" },
    {  31,  8, D, u"sal_from" },
    {  39,  8, D, u"sal_to" },
    {  47,  2, N, u"wage_code" },
    {  49,  3, N, u"insurance_days" },
    {  52, 10, A, u"daily_wages" },
    {  62, 10, A, u"salary" },
    {  72, 10, A, u"insured_contr" },
    {  82, 10, A, u"employer_contr" },
    {  92, 11, A, u"total_contr" },
    { 103, 10, A, u"subsidy_amount" },
    { 113,  5, A, u"emp_subsidy_percent" },
    { 118, 10, A, u"emp_subsidy_amount" },
    { 128, 11, A, u"payed_contr" },
};

// More than the ordinary header under other column names: the con_ fields are added and the
// salaries come before the days. The last field ends at 584 + 30 - 1 = 613.
constexpr RecordField kConstructionHeader[] = {
    {  11,   5, Fixed, u"   01" },
    {  16,   2, N, u"declare_type" },
    {  18,   3, N, u"vem_code" },
    {  21,  50, T, u"vem_name" },
    {  71,  80, T, u"emp_name" },
    { 151,  30, T, u"emp_first_name" },
    { 181,  30, T, u"emp_father_name" },
    { 211,  50, T, u"emp_address" },
    { 261,  10, T, u"emp_num" },
    { 271,   5, N, u"emp_zip_code" },
    { 276,  30, T, u"emp_city" },
    { 306, 100, T, u"con_descr" },
    { 406,  10, N, u"ame" },
    { 416,  10, N, u"amoe" },
    { 426,   9, N, u"afm" },
    { 435,  50, T, u"con_address" },
    { 485,  10, T, u"con_num" },
    { 495,   5, N, u"con_zip_code" },
    { 500,  30, T, u"con_city" },
    { 530,   2, N, u"from_month" },
    { 532,   4, N, u"from_year" },
    { 536,  12, A, u"sum_salaries" },
    { 548,   8, N, u"sum_days" },
    { 556,  12, A, u"sum_contr" },
    { 568,   8, D, u"createfldate" },
    { 576,   8, D, u"stop_date" },
    { 584,  30, Fixed, u"                              " },
};

// Built from the ordinary table, so a change there reaches both kinds. The literal 179 is one past
// that table's end (170 + 9); if its length changes, the checks below stop the build until this
// position follows.
constexpr std::array<RecordField, 10> kConstructionPerson = [] {
    std::array<RecordField, 10> fields {};
    std::copy(kOrdinaryPerson.begin(), kOrdinaryPerson.end(), fields.begin());
    fields.back() = { 179, 1, Marital, u"married_status" };
    return fields;
}();

constexpr RecordField kConstructionInsurance[] = {
    {  1,  1, Fixed, u"3" },
    {  2,  3, N, u"vem_code" },
    {  5,  1, N, u"triennium_num" },
    {  6,  1, N, u"sundays_sum" },
    {  7,  6, N, u"categ_code" },
    { 13,  2, N, u"special_code" },
    { 15,  4, N, u"cover_code" },
    { 19,  8, D, u"sal_from" },
    { 27,  8, D, u"sal_to" },
    { 35,  2, N, u"wage_code" },
    { 37,  2, N, u"insurance_days" },
    { 39, 10, A, u"daily_wages" },
    { 49, 10, A, u"salary" },
    { 59,  2, N, u"phase_code" },
    { 61,  2, N, u"costing_days" },
    { 63, 10, A, u"insured_contr" },
    { 73, 10, A, u"employer_contr" },
    { 83, 11, A, u"total_contr" },
};
// clang-format on

// Every field starts where the one before it ends, fixed texts are as wide as their field, and
// the record has its length.
constexpr bool contiguous(std::span<const RecordField> fields, int first, int length)
{
    int next = first;
    for (const RecordField& f : fields) {
        // A width of 0 would leave next unmoved and pass the position test, hence the second
        // condition.
        if (f.position != next || f.width < 1)
            return false;
        if (f.code == FieldCode::Fixed && f.source.size() != f.width)
            return false;
        next += f.width;
    }
    // next is now one past the last field: 385 + 30 = 415 for the ordinary header of 414.
    return next == length + 1;
}

// The headers are checked from position 11, since the file label fills 1 to 10, but their length
// counts the label too.
static_assert(contiguous(kOrdinaryHeader, kFileLabelWidth + 1, 414));
static_assert(contiguous(kOrdinaryPerson, 1, 178));
static_assert(contiguous(kOrdinaryInsurance, 1, 138));
static_assert(contiguous(kConstructionHeader, kFileLabelWidth + 1, 613));
static_assert(contiguous(kConstructionPerson, 1, 179));
static_assert(contiguous(kConstructionInsurance, 1, 93));

// The values are matched to the members by position, so they must follow the order in
// SubmissionKind. insured_id leads the sort, which keeps a person's rows together; row_num comes
// last and settles ties.
constexpr SubmissionKind kOrdinary {
    u"CSL",
    u"XEL_EMPLOYERS",
    u"XEL_EMPLOYEES",
    u"insured_id,surname,sal_month,wage_code,row_num",
    kOrdinaryHeader,
    kOrdinaryPerson,
    kOrdinaryInsurance,
    414 + 2,
    178 + 2,
    138 + 2,
    400,
    315,
    416,
};

constexpr SubmissionKind kConstruction {
    u"CSC",
    u"XEL_CON_EMPLOYERS",
    u"XEL_CON_EMPLOYEES",
    u"insured_id,surname,wage_code,row_num",
    kConstructionHeader,
    kConstructionPerson,
    kConstructionInsurance,
    613 + 2,
    179 + 2,
    93 + 2,
    300,
    280,
    613,
};

// The margin of the split test covers the most that one row adds (a record "2" and a record
// "3") and the closing "EOF" line, so that no file reaches the size limit.
constexpr bool marginCoversARow(const SubmissionKind& k)
{
    // The 5 bytes are "EOF" with CR LF. Ordinary: 180 + 140 + 5 = 325, within 400; construction:
    // 181 + 95 + 5 = 281, within 300. The other conditions tie the typed byte counts to the
    // tables, so widening a field without adjusting its count does not compile.
    return k.splitMargin >= k.record2Bytes + k.record3Bytes + 5
        && k.record1Bytes == RecordLength(k.header) + 2 && k.record2Bytes == RecordLength(k.person) + 2
        && k.record3Bytes == RecordLength(k.insurance) + 2;
}
static_assert(marginCoversARow(kOrdinary));
static_assert(marginCoversARow(kConstruction));

} // namespace

const SubmissionKind& SubmissionKindOf(Roads::Kind kind)
{
    // Any value but Ordinary gives the construction kind. The reference is to a constant of static
    // storage, so it stays valid after the call.
    return kind == Roads::Kind::Ordinary ? kOrdinary : kConstruction;
}
