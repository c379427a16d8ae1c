<?php
// What the service accepts: the same rules as the game's upload, checked before anything is
// stored. Each refusal is one line that says why.
declare(strict_types=1);

const LEADERBOARD_SALT = 'ruvezuvev';
const MAX_NAME_CHARACTERS = 12;
const MAX_TRACK_CHARACTERS = 64;
const MAX_LAPTIME = 2147483647;

// Null when text is a name or track the table can carry; otherwise the reason.
function text_problem(string $what, ?string $text, int $maxCharacters): ?string
{
    if ($text === null || $text === '') {
        return "$what is empty";
    }
    if (preg_match('//u', $text) !== 1) {
        return "$what is not UTF-8 text";
    }
    if (preg_match_all('/./us', $text) > $maxCharacters) {
        return "$what is longer than $maxCharacters characters";
    }
    if (strpos($text, ',') !== false) {
        return "$what holds a comma";
    }
    if (preg_match('/[\x00-\x1F\x7F]/', $text) === 1) {
        return "$what holds a control character";
    }
    return null;
}

function laptime_problem(?string $laptime): ?string
{
    if ($laptime === null || preg_match('/^[1-9][0-9]{0,9}$/', $laptime) !== 1 || (int) $laptime > MAX_LAPTIME) {
        return 'lap time is not a positive whole number of milliseconds';
    }
    return null;
}

function check_value(string $driver, string $track, string $laptime): string
{
    return md5($driver . $track . $laptime . LEADERBOARD_SALT);
}

// Null for an upload that may be stored; otherwise the reason for refusing it.
function submission_problem(array $query): ?string
{
    $driver = isset($query['driver']) && is_string($query['driver']) ? $query['driver'] : null;
    $track = isset($query['trackname']) && is_string($query['trackname']) ? $query['trackname'] : null;
    $laptime = isset($query['laptime']) && is_string($query['laptime']) ? $query['laptime'] : null;
    $mdfive = isset($query['mdfive']) && is_string($query['mdfive']) ? strtolower($query['mdfive']) : '';
    $problem = text_problem('name', $driver, MAX_NAME_CHARACTERS)
        ?? text_problem('track name', $track, MAX_TRACK_CHARACTERS)
        ?? laptime_problem($laptime);
    if ($problem !== null) {
        return $problem;
    }
    if (!hash_equals(check_value($driver, $track, $laptime), $mdfive)) {
        return 'wrong check value';
    }
    return null;
}
