// The browser's processes' use of the processor, read from /proc as the desktop's idle script
// reads it: the browser started with a profile, and every process below it.
import fs from 'node:fs';

const TICKS_PER_SECOND = 100;

function processes() {
  const list = [];
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmdline = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      list.push({ pid: Number(pid), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]), cmdline });
    } catch {}
  }
  return list;
}

function ticksOfBrowser(profile) {
  const all = processes();
  const inside = new Set(all.filter((p) => p.cmdline.includes(profile) && !p.cmdline.includes('node')).map((p) => p.pid));
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!inside.has(p.pid) && inside.has(p.ppid)) inside.add(p.pid), (grew = true);
  }
  return all.filter((p) => inside.has(p.pid)).reduce((n, p) => n + p.ticks, 0);
}

// The share of one core the browser of `profile` takes over `ms` milliseconds.
export async function idleCpuShare(profile, ms) {
  const before = ticksOfBrowser(profile);
  const start = Date.now();
  await new Promise((resolve) => setTimeout(resolve, ms));
  const seconds = (Date.now() - start) / 1000;
  return (ticksOfBrowser(profile) - before) / TICKS_PER_SECOND / seconds;
}
