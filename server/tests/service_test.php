<?php
// The reference leaderboard service over HTTP, on the back end named on the command line
// (sqlite, pgsql or mysql; the latter two on the servers of database-servers.sh): uploads and
// tables, the rules, ghosts, the limits, migrate. Exit status 0 when every case passes; each
// failure prints one line. The verifier and the attacker's cases are in verify_test.php.
//   php service_test.php [sqlite|pgsql|mysql]
declare(strict_types=1);

require_once __DIR__ . '/service_harness.php';

$backend = $argv[1] ?? 'sqlite';
try {
    $service = new Service($backend);
} catch (Throwable $e) {
    echo "FAIL the $backend service cannot start: ", $e->getMessage(), "\n";
    exit(1);
}

// Best time per driver, fastest first, a worse time keeping the better one.
expect('first upload', "Time submitted!\n", $service->submit('ann', 'Ruze', 61000));
expect('second driver', "Time submitted!\n", $service->submit('bob', 'Ruze', 60500));
expect('worse time', "Time submitted!\n", $service->submit('ann', 'Ruze', 65000));
expect('table', 'bob,60500,ann,61000,', $service->table('Ruze'));
$service->submit('ann', 'Ruze', 59000);
expect('better time replaces', 'ann,59000,bob,60500,', $service->table('Ruze'));
expect('another track is apart', [200, ''], $service->request('/leaderboards/qx_leaderboard.php', ['trackname' => 'Test Track']));

// Names are bytes: a trailing space makes another driver, and the text comes back as sent
// whatever the database's own character set.
expect('trailing space', "Time submitted!\n", $service->submit('ann ', 'Ruze', 62000));
expect('trailing space is another driver', 'ann,59000,bob,60500,ann ,62000,', $service->table('Ruze'));
$name = "J\u{00FC}rgen O'Nei";
expect('typed name', "Time submitted!\n", $service->submit($name, 'Test Track', 70000));
expect('twelve characters, more bytes', "Time submitted!\n", $service->submit(str_repeat("\u{00FC}", 12), 'Test Track', 80000));
expect('names stored as sent', "$name,70000," . str_repeat("\u{00FC}", 12) . ',80000,', $service->table('Test Track'));

// Track names as long as the game's and with commas have boards of their own.
$longTrack = str_repeat('t', name_rules()['track_longest_bytes']);
expect('longest track', "Time submitted!\n", $service->submit('ann', $longTrack, 61000));
expect('longest track table', 'ann,61000,', $service->table($longTrack));
expect('track with a comma', "Time submitted!\n", $service->submit('ann', 'Ann, Bob', 61000));
expect('track with a comma table', 'ann,61000,', $service->table('Ann, Bob'));

// The game's own rules on both sides: every row of the shared table.
foreach (name_cases() as [$kind, $ok, $text, $line]) {
    $upload = $kind === 'driver' ? [$text, 'Rules', 70000] : ['ann', $text, 70000];
    [$status, $answer] = $service->submitStatus(...$upload);
    expect("name rule \"$line\"", $ok ? [200, "Time submitted!\n"] : [400, true],
        $ok ? [$status, $answer] : [$status, str_starts_with($answer, 'Refused: ')]);
}

// Refusals, one line each, 400, never repeating what was sent.
$cases = [
    ['forged check value', ['ann', 'Ruze', 70000, str_repeat('0', 32)], 'wrong check value'],
    ['check value too long', ['ann', 'Ruze', 70000, check_value('ann', 'Ruze', '70000') . '0'], 'wrong check value'],
    ['check value without separators', ['ann', 'Ruze', 70000, md5('annRuze70000' . LEADERBOARD_SALT)], 'wrong check value'],
    ['empty name', ['', 'Ruze', 70000], 'name is empty'],
    ['one character', ['a', 'Ruze', 70000], 'shorter than 2'],
    ['long name', ['Fourteen_chars', 'Ruze', 70000], 'longer than 12'],
    ['huge name', [str_repeat('n', 2000), 'Ruze', 70000], 'longer than 12'],
    ['comma', ['ann,bob', 'Ruze', 70000], 'comma'],
    ['control character', ["ann\tb", 'Ruze', 70000], 'control'],
    ['format character', ["ann\u{200B}", 'Ruze', 70000], 'invisible'],
    ['variation selector', ["ann\u{FE0F}", 'Ruze', 70000], 'invisible'],
    ['zero time', ['ann', 'Ruze', 0], 'lap time'],
    ['negative time', ['ann', 'Ruze', -5], 'lap time'],
    ['fraction', ['ann', 'Ruze', '1.5'], 'lap time'],
    ['words', ['ann', 'Ruze', 'fast'], 'lap time'],
    ['trailing newline', ['ann', 'Ruze', "61000\n"], 'lap time'],
    ['too large', ['ann', 'Ruze', '99999999999'], 'lap time'],
    ['huge time', ['ann', 'Ruze', str_repeat('9', 2000)], 'lap time'],
    ['empty track', ['ann', '', 70000], 'track name is empty'],
    ['track too long', ['ann', $longTrack . 't', 70000], 'track name is longer'],
    ['track with a slash', ['ann', 'a/b', 70000], 'track name holds'],
    ['invalid UTF-8', ["ann\xC3", 'Ruze', 70000], 'UTF-8'],
];
foreach ($cases as [$label, $args, $reason]) {
    [$status, $answer] = $service->submitStatus(...$args);
    expect("$label status", 400, $status);
    expect_refused($label, $answer, $reason);
    expect("$label repeats nothing", false, $args[0] !== '' && strlen($args[0]) > 3 && str_contains($answer, $args[0]));
}
expect('check values of fields that run together differ', false,
    check_value('ann', 'Ruze1', '000') === check_value('ann', 'Ruze', '1000'));
[$status, $answer] = $service->send('POST', '/leaderboards/qx_submittime.php', ['driver' => 'ann']);
expect_refused('missing fields', $answer, 'track name');
[$status, $answer] = $service->send('POST', '/leaderboards/qx_submittime.php',
    ['driver' => ['ann', 'bob'], 'trackname' => 'Ruze', 'laptime' => '70000', 'mdfive' => '']);
expect_refused('a list for a name', $answer, 'name is empty');
[$status, $answer] = $service->submitBare('ann', 'Ruze', 50000);
expect('a bare time status', 400, $status);
expect_refused('a bare time', $answer, 'with the replay of its race');
expect_refused('table without track', $service->get('/leaderboards/qx_leaderboard.php', []), 'track name is empty');
expect('table of a track too long', 400, $service->request('/leaderboards/qx_leaderboard.php', ['trackname' => $longTrack . 't'])[0]);
expect('refusals store nothing', 'ann,59000,bob,60500,ann ,62000,', $service->table('Ruze'));

// Names in their normal form: "René" typed precomposed or as e and an accent is one driver.
expect('decomposed name', "Time submitted!\n", $service->submit("Rene\u{301}", 'Forms', 70000));
expect('precomposed name', "Time submitted!\n", $service->submit("Ren\u{E9}", 'Forms', 69000));
expect('one driver, precomposed', "Ren\u{E9},69000,", $service->table('Forms'));

// A verified time under the floor of all tracks is still refused; a verified time needs no
// other plausibility.
[$status, $answer] = $service->submitStatus('cy', 'Ruze', 4999);
expect('below the floor status', 422, $status);
expect_refused('below the floor', $answer, 'faster than any track allows');
expect('far under half the best passes when verified', "Time submitted!\n", $service->submit('cy', 'Ruze', 20000));
expect('a new track takes any time over the floor', "Time submitted!\n", $service->submit('cy', 'Fresh', 5000));

// A quote cannot change a statement.
$quote = "x'); DROP--";
expect('quote upload', "Time submitted!\n", $service->submit($quote, 'Quotes', 99000));
expect('quote stored as text', "$quote,99000,", $service->table('Quotes'));

// At most 100 rows, the fastest.
for ($i = 1; $i <= 105; ++$i) {
    $service->submit("d$i", 'Long', 100000 - $i);
}
$fields = explode(',', $service->table('Long'));
expect('hundred rows', 201, count($fields));
expect('fastest first', ['d105', '99895'], array_slice($fields, 0, 2));
expect('slowest kept', ['d6', '99994'], array_slice($fields, 198, 2));

// Ghost laps: the verifier's lap of the driver's time on the board, handed out byte for byte,
// replaced by a better time's and kept over a worse one's; nobody can send one.
$ghostTrack = "Night Run, S\u{00FC}d";
$service->submit('gina', $ghostTrack, 61000);
[$status, $first, $type] = $service->ghost('gina', $ghostTrack);
expect('the verified lap has its ghost', [200, 'application/octet-stream', ['track' => $ghostTrack, 'laptime' => 61000]],
    [$status, $type, read_ghost($first)]);
[$status, $answer] = $service->submitGhost('gina', $ghostTrack, 61000, ghost_lap(['track' => $ghostTrack]));
expect('a sent ghost status', 405, $status);
expect_refused('a sent ghost', $answer, 'made from the replay');
expect('a sent ghost changes nothing', $first, $service->ghost('gina', $ghostTrack)[1]);
$service->submit('gina', $ghostTrack, 65000);
expect('a worse time keeps the ghost', $first, $service->ghost('gina', $ghostTrack)[1]);
$service->submit('gina', $ghostTrack, 60000);
expect("the better time's ghost", ['track' => $ghostTrack, 'laptime' => 60000], read_ghost($service->ghost('gina', $ghostTrack)[1]));
expect('ghost download of a name the board refuses', 400, $service->ghost('gi,na', $ghostTrack)[0]);
expect('no ghost of another driver', [404, "no ghost for that driver on that track\n"],
    array_slice($service->ghost('hugo', $ghostTrack), 0, 2));
unset($service);

// The very first uploads to a freshly migrated database, forty at once: none lost.
$fresh = new Service($backend, [], true, ['verifiers_at_once' => 40]);
$uploads = [];
for ($i = 0; $i < 40; ++$i) {
    $uploads[] = ["p$i", 'First', 60000 + $i, stand_in_replay('First', lap_script((string) (60000 + $i)))];
}
expect('forty first uploads at once', array_fill(0, 40, [200, "Time submitted!\n"]), $fresh->submitTogether($uploads));
expect('forty first uploads stored', 81, count(explode(',', $fresh->table('First'))));
unset($fresh);

// A host whose players' game cannot send replays yet: bare times and their ghosts, kept
// unverified, under the old plausibility rules; a verified time replaces an unverified one
// whatever it is.
$open = new Service($backend, ['QX_LEADERBOARD_UNVERIFIED_UPLOADS' => '1']);
expect('a bare time', [200, "Time submitted!\n"], $open->submitBare('ann', 'Ruze', 59000));
[$status, $answer] = $open->submitBare('cy', 'Ruze', 29499);
expect('under half the best status', 422, $status);
expect_refused('under half the best', $answer, 'half the best');
expect('half the best passes', [200, "Time submitted!\n"], $open->submitBare('cy', 'Ruze', 29500));
$ghostTrack = "Night Run, S\u{00FC}d";
$first = ghost_lap(['track' => $ghostTrack, 'driver' => 'gina']);
$open->submitBare('gina', $ghostTrack, 61000);
expect('ghost upload', [200, "Ghost submitted!\n"], $open->submitGhost('gina', $ghostTrack, 61000, $first));
expect('ghost download', [200, $first, 'application/octet-stream'], $open->ghost('gina', $ghostTrack));
$ghostCases = [
    ['time check value', [61000, $first, check_value('gina', $ghostTrack, '61000')], 400, 'wrong check value'],
    ['too large', [61000, ghost_lap(['track' => $ghostTrack, 'points' => array_fill(0, 11000, [1, 2, 3])])], 400, 'larger than 65536'],
    ['empty', [61000, ''], 400, 'ghost is empty'],
    ['not a ghost', [61000, ghost_lap(['track' => $ghostTrack, 'magic' => 'QXGR'])], 400, 'not a ghost lap'],
    ['another format', [61000, ghost_lap(['track' => $ghostTrack, 'version' => 2])], 400, 'format'],
    ['truncated', [61000, substr($first, 0, -1)], 400, 'truncated'],
    ['truncated in the texts', [61000, substr($first, 0, 12)], 400, 'truncated'],
    ['bytes after the end', [61000, ghost_lap(['track' => $ghostTrack, 'after' => "\0"])], 400, 'after its end'],
    ['no ship', [61000, ghost_lap(['track' => $ghostTrack, 'ship' => 0])], 400, 'ship'],
    ['ship 13', [61000, ghost_lap(['track' => $ghostTrack, 'ship' => 13])], 400, 'ship'],
    ['splits out of order', [61000, ghost_lap(['track' => $ghostTrack, 'splits' => [41000, 20000]])], 400, 'out of order'],
    ['split after the lap', [61000, ghost_lap(['track' => $ghostTrack, 'splits' => [61001]])], 400, 'out of order'],
    ['no path', [61000, ghost_lap(['track' => $ghostTrack, 'points' => []])], 400, 'path length'],
    ['full turn heading', [61000, ghost_lap(['track' => $ghostTrack, 'points' => [[0, 0, 36000]]])], 400, 'heading'],
    ['negative lap time', [-1, ghost_lap(['track' => $ghostTrack, 'laptime' => -1])], 400, 'lap time'],
    ["another lap's time", [61000, ghost_lap(['track' => $ghostTrack, 'laptime' => 60000])], 400, 'not the lap time sent'],
    ['another track', [61000, ghost_lap(['track' => 'Ruze'])], 400, 'another track'],
    ['a name the board refuses', [61000, $first], 400, 'comma', 'gi,na'],
    ['no time on the track', [61000, $first], 404, 'no time', 'hugo'],
    ['not the best time', [65000, ghost_lap(['track' => $ghostTrack, 'laptime' => 65000])], 409, 'not that driver'],
];
foreach ($ghostCases as $case) {
    [$label, $args, $status, $reason, $driver] = $case + [4 => 'gina'];
    [$got, $answer] = $open->submitGhost($driver, $ghostTrack, ...$args);
    expect("ghost $label status", $status, $got);
    expect_refused("ghost $label", $answer, $reason);
    expect("ghost $label repeats nothing", false, str_contains($answer, 'gina') || str_contains($answer, 'Night'));
}
expect('refused ghosts change nothing', [200, $first, 'application/octet-stream'], $open->ghost('gina', $ghostTrack));
expect('a verified time replaces an unverified better one', "Time submitted!\n", $open->submit('ann', 'Ruze', 64000));
expect('a bare time cannot replace a verified one', [200, "Time submitted!\n"], $open->submitBare('ann', 'Ruze', 50000));
expect('the verified time stands', 'cy,29500,ann,64000,', $open->table('Ruze'));
unset($open);

// Online races' servers: announced from the request's own address, listed by name (a track's
// commas and all), announced again in place; a wrong field is refused, and past four live
// servers from one address the next is turned away.
$service = new Service($backend);
$announce = fn (array $fields) => $service->request('/leaderboards/qx_servers.php', $fields + [
    'port' => '28515', 'name' => 'Friday', 'track' => 'Ruze', 'people' => '1', 'wanted' => '4', 'version' => '1.11']);
expect('no servers yet', [200, ''], $service->request('/leaderboards/qx_servers.php', []));
expect('a server announces itself', [200, "Server announced!\n"], $announce([]));
expect('and again with more people', [200, "Server announced!\n"], $announce(['people' => '3']));
expect('another on a track with a comma', [200, "Server announced!\n"],
    $announce(['port' => '4000', 'name' => 'Ann', 'track' => 'Ann, Bob', 'type' => '4']));
expect('the list', [200, "Ann,127.0.0.1,4000,Ann, Bob,1,4,1.11,4\nFriday,127.0.0.1,28515,Ruze,3,4,1.11,1\n"],
    $service->request('/leaderboards/qx_servers.php', []));
foreach ([
    ['port zero', ['port' => '0'], 'port'],
    ['port too large', ['port' => '65536'], 'port'],
    ['name with a comma', ['name' => 'a,b'], 'comma'],
    ['no name', ['name' => ''], 'name is empty'],
    ['track with a slash', ['track' => 'a/b'], 'track name holds'],
    ['thirteen people', ['people' => '13'], 'people'],
    ['nobody wanted', ['wanted' => '0'], 'wanted'],
    ['version with a space', ['version' => '1 1'], 'version'],
    ['a time trial', ['type' => '5'], 'race type'],
] as [$label, $fields, $reason]) {
    [$status, $answer] = $announce($fields);
    expect("server $label status", 400, $status);
    expect_refused("server $label", $answer, $reason);
}
expect('a third server', [200, "Server announced!\n"], $announce(['port' => '4001']));
expect('a fourth server', [200, "Server announced!\n"], $announce(['port' => '4002']));
[$status, $answer] = $announce(['port' => '4003']);
expect('a fifth server from one address status', 429, $status);
expect_refused('a fifth server from one address', $answer, 'every server slot');
expect('the four stand', 4, substr_count($service->request('/leaderboards/qx_servers.php', [])[1], "\n"));
unset($announce, $service);

// Uploads per address in any 60 seconds: the fifth of four is refused and stores nothing,
// and reading is not limited.
$limited = new Service($backend, ['QX_LEADERBOARD_UPLOADS_PER_MINUTE' => '4']);
for ($i = 1; $i <= 4; ++$i) {
    expect("upload $i of 4", "Time submitted!\n", $limited->submit("r$i", 'Ruze', 60000 + $i));
}
[$status, $answer] = $limited->submitStatus('r5', 'Ruze', 60005);
expect('one too many status', 429, $status);
expect_refused('one too many', $answer, 'too many uploads');
expect('reading is not limited', 'r1,60001,r2,60002,r3,60003,r4,60004,', $limited->table('Ruze'));
unset($limited);

// Before migrate the request scripts create nothing: they answer 503 and the database
// stays empty; migrate twice at once then sets it up once.
$bare = new Service($backend, [], false);
[$status, $answer] = $bare->submitStatus('ann', 'Ruze', 61000);
expect('unmigrated upload status', 503, $status);
expect_refused('unmigrated upload', $answer, 'not available');
expect('unmigrated table status', 503, $bare->request('/leaderboards/qx_leaderboard.php', ['trackname' => 'Ruze'])[0]);
expect('no SQLite file made', false, is_file($bare->folder . '/leaderboard.sqlite'));
$runs = [start_migrate($bare->settings), start_migrate($bare->settings)];
$results = array_map('finish_migrate', $runs);
expect('two migrates at once succeed', [0, 0], array_column($results, 0));
expect('one of them did the work', 1, count(array_filter(array_column($results, 1), fn ($o) => str_contains($o, 'applied'))));
expect('a third finds nothing to do', [0, 'Leaderboard schema already at version ' . schema_target()], run_migrate($bare->settings));
expect('upload after migrate', "Time submitted!\n", $bare->submit('ann', 'Ruze', 61000));
expect('table after migrate', 'ann,61000,', $bare->table('Ruze'));
unset($bare);

// A host upgrading from the first service, whose table was made on first use: migrate keeps
// its times, marked unverified, and then tells "ann " from "ann"; prune --unverified drops
// the old times and nothing else.
$old = new Service($backend, [], false);
$settings = $old->settings;
$owner = $old->owner();
$owner->exec(schema_steps()[1][$owner->getAttribute(PDO::ATTR_DRIVER_NAME)][0]);
$owner->exec("INSERT INTO laptimes VALUES ('Ruze', 'ann', 61000, 1)");
$owner->exec("INSERT INTO laptimes VALUES ('Ruze', 'bob', 5000, 2)");
$owner = null;
expect('upgrade', [0, 'Leaderboard schema at version ' . schema_target() . ' (applied '
    . implode(', ', array_keys(schema_steps())) . ')'], run_migrate($settings));
expect('upgrade keeps the times', 'bob,5000,ann,61000,', $old->table('Ruze'));
expect('upgraded names are bytes', "Time submitted!\n", $old->submit('ann ', 'Ruze', 62000));
expect('upgraded table', 'bob,5000,ann,61000,ann ,62000,', $old->table('Ruze'));
expect('a verified time replaces a frozen forged one', "Time submitted!\n", $old->submit('bob', 'Ruze', 63000));
expect('prune --unverified', [0, 'Removed 1 unverified time'], run_tool('prune', $settings, ['--unverified']));
expect('the verified times stay', 'ann ,62000,bob,63000,', $old->table('Ruze'));
expect('prune with nothing left', [0, 'Removed 0 unverified times'], run_tool('prune', $settings, ['--unverified']));
expect('prune without its option', 2, run_tool('prune', $settings, [])[0]);
unset($old);

finish($backend);
