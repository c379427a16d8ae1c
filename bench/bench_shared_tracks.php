<?php
// The list of shared tracks on each back end (SQLite, PostgreSQL, MariaDB): 1,000 approved
// tracks (with 200 more waiting for the host) in a freshly migrated database, then the list
// asked for 200 times in each order over HTTP on loopback, as the game asks. Prints per back
// end and order the median and 95th-percentile answer time (goal: under 50 ms) and exits 1
// when a median misses it or a list is not whole. PostgreSQL and MariaDB are started for the
// run by server/tests/database-servers.sh and stopped again.
//   php bench/bench_shared_tracks.php
declare(strict_types=1);

require_once __DIR__ . '/../server/tests/service_harness.php';

const APPROVED = 1000;
const PENDING = 200;
const ASKS = 200;
const GOAL_MS = 50.0;

// The tracks, put straight into the database as the web account would have kept them.
function seed(Service $service): void
{
    $db = $service->owner();
    $db->beginTransaction();
    $insert = $db->prepare('INSERT INTO shared_tracks (sha256, name, author, licence, size, uploaded, address, state, reason, '
        . 'stars, votes, rating, races, reports) VALUES (?, ?, ?, ?, ?, ?, ?, ?, \'\', ?, ?, ?, ?, 0)');
    mt_srand(7);
    for ($i = 0; $i < APPROVED + PENDING; ++$i) {
        $votes = mt_rand(0, 40);
        $stars = $votes === 0 ? 0 : mt_rand($votes, 5 * $votes);
        $insert->execute([hash('sha256', "track $i"), "Loop $i, the \"long\" one's way round", 'author' . ($i % 97), 'CC-BY-4.0',
            28000 + $i, 1700000000000 + $i * 60000, '192.0.2.' . ($i % 200), $i < APPROVED ? 'approved' : 'pending',
            $stars, $votes, $votes === 0 ? 0 : intdiv($stars * 100, $votes), mt_rand(0, 500)]);
    }
    $db->commit();
}

// Milliseconds of each ask, sorted; false when an answer was not the whole list.
function ask(Service $service, string $sort): array|false
{
    $times = [];
    for ($i = 0; $i < ASKS; ++$i) {
        $started = hrtime(true);
        [$status, $body] = $service->request('/leaderboards/qx_sharedtracks.php', ['sort' => $sort]);
        $times[] = (hrtime(true) - $started) / 1e6;
        if ($status !== 200 || substr_count($body, "\n") !== APPROVED) {
            return false;
        }
    }
    sort($times);
    return $times;
}

$state = sys_get_temp_dir() . '/qx-bench-databases-' . getmypid();
$script = dirname(__DIR__) . '/server/tests/database-servers.sh';
$started = false;
$clean = true;
foreach (['sqlite' => 'SQLite', 'pgsql' => 'PostgreSQL', 'mysql' => 'MariaDB'] as $backend => $title) {
    if ($backend !== 'sqlite' && !$started) {
        passthru(escapeshellarg($script) . ' start ' . escapeshellarg($state) . ' >&2', $status);
        if ($status !== 0) {
            echo "shared tracks: PostgreSQL and MariaDB could not be started (their logs are above)\n";
            exit(1);
        }
        putenv("QX_TEST_DATABASES=$state/servers.env");
        $started = true;
    }
    $service = new Service($backend);
    seed($service);
    foreach (['rating', 'newest'] as $sort) {
        $times = ask($service, $sort);
        if ($times === false) {
            echo "shared tracks on $title by $sort: the list was not whole\n";
            $clean = false;
            continue;
        }
        $median = $times[intdiv(ASKS, 2)];
        printf("shared tracks on %s, list of %d by %s: median %.1f ms, 95th percentile %.1f ms (goal: under %.0f ms)\n",
            $title, APPROVED, $sort, $median, $times[(int) (ASKS * 0.95)], GOAL_MS);
        $clean = $clean && $median < GOAL_MS;
    }
    unset($service);
}
passthru(escapeshellarg($script) . ' stop ' . escapeshellarg($state));
@rmdir($state);
exit($clean ? 0 : 1);
