<?php
// What the service accepts: the game's own rules for names and tracks (name_rules.ini, which
// the game is built from), a size limit on every parameter, and the check value. Each refusal
// is one line that says why and repeats nothing of what was sent.
declare(strict_types=1);

const LEADERBOARD_SALT = 'ruvezuvev';
const MAX_LAPTIME = 2147483647;
// Bytes a parameter may have before anything else is looked at: a name of 12 characters of
// up to 4 bytes each, a track name of the game's own limit, ten digits, an MD5 in hex.
const MAX_DRIVER_BYTES = 48;
const MAX_LAPTIME_BYTES = 10;
const MAX_CHECK_VALUE_BYTES = 32;

// The rules as name_rules.ini writes them, read once per request.
function name_rules(): array
{
    static $rules = null;
    if ($rules === null) {
        $ini = parse_ini_file(__DIR__ . '/name_rules.ini', true, INI_SCANNER_RAW);
        if ($ini === false) {
            throw new RuntimeException('name_rules.ini cannot be read');
        }
        $rules = [
            'driver_shortest' => (int) $ini['driver']['shortest'],
            'driver_longest' => (int) $ini['driver']['longest'],
            'driver_refused' => character_class($ini['driver']['refused']),
            'track_longest_bytes' => (int) $ini['track']['longest_bytes'],
            'track_refused' => character_class($ini['track']['refused']),
            'track_reserved' => preg_split('/\s+/', trim($ini['track']['reserved'])),
            'blanks' => character_class($ini['blanks']['characters']),
            'form' => trim($ini['names']['form'] ?? ''),
        ];
    }
    return $rules;
}

// "0000-001F 002C" as a regular expression character class: [\x{0000}-\x{001F}\x{002C}].
function character_class(string $ranges): string
{
    $class = '';
    foreach (preg_split('/\s+/', trim($ranges)) as $range) {
        $class .= preg_replace('/([0-9A-Fa-f]+)/', '\\x{$1}', $range);
    }
    return "[$class]";
}

// A name in the form both sides keep it in (name_rules.ini: NFC), so that a letter typed
// precomposed and one typed as a letter and an accent are one driver. Text that is not UTF-8
// comes back as it is, for the rules to refuse.
function normal_form(string $text): string
{
    if (name_rules()['form'] !== 'NFC' || preg_match('//u', $text) !== 1) {
        return $text;
    }
    $normal = Normalizer::normalize($text, Normalizer::FORM_C);
    return $normal === false ? $text : $normal;
}

function characters(string $text): int
{
    return (int) preg_match_all('/./us', $text);
}

// Null when name is a driver name the game would upload; otherwise the reason.
function driver_problem(?string $name): ?string
{
    $rules = name_rules();
    if ($name === null || $name === '') {
        return 'name is empty';
    }
    if (strlen($name) > MAX_DRIVER_BYTES) {
        return "name is longer than {$rules['driver_longest']} characters";
    }
    if (preg_match('//u', $name) !== 1) {
        return 'name is not UTF-8 text';
    }
    if (characters($name) > $rules['driver_longest']) {
        return "name is longer than {$rules['driver_longest']} characters";
    }
    if (strpos($name, ',') !== false) {
        return 'name holds a comma';
    }
    if (preg_match('/' . $rules['driver_refused'] . '/u', $name) === 1) {
        return 'name holds a control or invisible character';
    }
    $blank = $rules['blanks'];
    if (characters((string) preg_replace("/^$blank+|$blank+\$/u", '', $name)) < $rules['driver_shortest']) {
        return "name is shorter than {$rules['driver_shortest']} characters";
    }
    return null;
}

// Null when track could be the name of one of the game's tracks; otherwise the reason.
function track_problem(?string $track): ?string
{
    $rules = name_rules();
    if ($track === null || $track === '') {
        return 'track name is empty';
    }
    if (strlen($track) > $rules['track_longest_bytes']) {
        return "track name is longer than {$rules['track_longest_bytes']} bytes";
    }
    if (preg_match('//u', $track) !== 1) {
        return 'track name is not UTF-8 text';
    }
    if (preg_match('/' . $rules['track_refused'] . '/u', $track) === 1) {
        return 'track name holds a character a track file cannot';
    }
    if (in_array($track, $rules['track_reserved'], true)) {
        return 'track name is not a file name';
    }
    return null;
}

function laptime_problem(?string $laptime): ?string
{
    if ($laptime === null || strlen($laptime) > MAX_LAPTIME_BYTES || preg_match('/\A[1-9][0-9]*\z/', $laptime) !== 1
        || (int) $laptime > MAX_LAPTIME) {
        return 'lap time is not a positive whole number of milliseconds';
    }
    return null;
}

// The check value: the fields and the body (a replay, or a ghost) joined by line feeds,
// which no name may hold, so that no two uploads run together into the same text.
function check_value(string $driver, string $track, string $laptime, string $body = ''): string
{
    return md5(implode("\n", [$driver, $track, $laptime, LEADERBOARD_SALT, $body]));
}

// A query parameter as one string; null when missing or sent as a list (driver[]=...).
function parameter(array $query, string $key): ?string
{
    return isset($query[$key]) && is_string($query[$key]) ? $query[$key] : null;
}

// Null for an upload that may be stored; otherwise the reason for refusing it. The check
// value covers the body (a replay, or a ghost) and the name as it was sent; the rules look at
// the name in its normal form, which upload_fields() answers.
function submission_problem(array $query, string $body = ''): ?string
{
    $driver = parameter($query, 'driver');
    $track = parameter($query, 'trackname');
    $laptime = parameter($query, 'laptime');
    $mdfive = parameter($query, 'mdfive') ?? '';
    $problem = driver_problem($driver === null ? null : normal_form($driver)) ?? track_problem($track)
        ?? laptime_problem($laptime);
    if ($problem !== null) {
        return $problem;
    }
    if (strlen($mdfive) !== MAX_CHECK_VALUE_BYTES || !hash_equals(check_value($driver, $track, $laptime, $body), strtolower($mdfive))) {
        return 'wrong check value';
    }
    return null;
}

// The driver (in its normal form), track and lap time of an upload submission_problem passed.
function upload_fields(array $query): array
{
    return [normal_form($query['driver']), $query['trackname'], (int) $query['laptime']];
}
