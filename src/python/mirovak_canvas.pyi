"""Type stubs for the mirovak_canvas extension module."""

import os
from typing import Any, List, Literal, Optional, Sequence, Tuple, TypedDict, Union

import numpy
import numpy.typing

from . import indicators as indicators

# A (bar, price) anchor point: bar index (fractional allowed) and price.
Point = Tuple[float, float]
Points = Sequence[Tuple[float, float]]
# Bars: a sequence of Bar, or a table read column by column: a pandas or polars
# DataFrame, a numpy structured array, or an n x 5 / n x 6 numpy array.
BarData = Union[Sequence["Bar"], Any]
# Values: a sequence of numbers, a numpy array or a pandas/polars Series.
Values = Union[Sequence[float], Any]

def version() -> str: ...

__version__: str

# What Chart.indicators() returns: one IndicatorView per indicator, in order.
# The style of a vector is one of the *StyleView dicts, told apart by "kind".
LineStyleView = TypedDict(
    "LineStyleView",
    {"kind": Literal["line"], "color": str, "width": float, "dashed": bool, "stepped": bool, "split_by": Optional[str]},
)
SolidLineStyleView = TypedDict("SolidLineStyleView", {"kind": Literal["solid_line"], "color": str, "width": float})
HistogramStyleView = TypedDict(
    "HistogramStyleView",
    {"kind": Literal["histogram"], "up_color": str, "down_color": str, "bar_width_factor": float},
)
DotsStyleView = TypedDict(
    "DotsStyleView", {"kind": Literal["dots"], "color": str, "radius": float, "filled": bool}
)
StepLineStyleView = TypedDict("StepLineStyleView", {"kind": Literal["step_line"], "color": str, "width": float})
CloudStyleView = TypedDict(
    "CloudStyleView",
    {
        "kind": Literal["cloud"],
        "first_color": str,
        "second_color": str,
        "opacity": float,
        "fill_to": Optional[str],
    },
)
HiddenStyleView = TypedDict("HiddenStyleView", {"kind": Literal["hidden"]})
VectorStyleView = Union[
    LineStyleView, SolidLineStyleView, HistogramStyleView, DotsStyleView, StepLineStyleView, CloudStyleView,
    HiddenStyleView,
]
IndicatorVectorView = TypedDict(
    "IndicatorVectorView",
    {"name": str, "style": VectorStyleView, "values": numpy.typing.NDArray[numpy.float64]},
)
IndicatorLevelView = TypedDict(
    "IndicatorLevelView", {"value": float, "color": str, "style": str, "width": float, "label": Optional[str]}
)
# min and max are the stored bounds of a fixed range, None for the other modes.
IndicatorRangeView = TypedDict(
    "IndicatorRangeView",
    {"mode": Literal["auto", "fixed", "symmetric", "price"], "min": Optional[float], "max": Optional[float]},
)
# ratio: share of the price pane's height (band) or of the plot height (pane); None for overlays.
IndicatorView = TypedDict(
    "IndicatorView",
    {
        "id": str,
        "name": str,
        "placement": Literal["overlay", "band", "pane"],
        "ratio": Optional[float],
        "range": IndicatorRangeView,
        "levels": List[IndicatorLevelView],
        "vectors": List[IndicatorVectorView],
    },
)

class Bar:
    """A single OHLCV bar representing one time period of price data."""

    def __init__(self, timestamp: int, open: float, high: float, low: float, close: float, volume: float = 0.0) -> None: ...
    @property
    def timestamp(self) -> int: ...
    @property
    def open(self) -> float: ...
    @property
    def high(self) -> float: ...
    @property
    def low(self) -> float: ...
    @property
    def close(self) -> float: ...
    @property
    def volume(self) -> float: ...
    def is_bullish(self) -> bool: ...

class Chart:
    """High-level chart builder for creating financial charts."""

    def __init__(self, width: int, height: int) -> None: ...
    def bars(self, bars: BarData) -> None:
        """Set OHLCV bar data"""
    def candlesticks(self) -> None:
        """Candlestick chart (default)"""
    def line(self) -> None:
        """Line chart (close prices)"""
    def area(self) -> None:
        """Area chart (filled)"""
    def colors(self, up: str, down: str) -> None:
        """Set up/down colors"""
    def background(self, color: str) -> None:
        """Set background color"""
    def grid(self, show: bool) -> None:
        """Enable/disable grid"""
    def legend(self, show: bool) -> None:
        """Show/hide each indicator's name and last values in its pane"""
    def dpr(self, dpr: float) -> None:
        """Set device pixel ratio for high-DPI displays"""
    def dark_theme(self) -> None:
        """Apply dark theme"""
    def light_theme(self) -> None:
        """Apply light theme"""
    def volume(self) -> None:
        """Volume (subpane)"""
    def overlay(self, name: str, values: Values, color: str) -> None:
        """Custom overlay with pre-calculated values"""
    def buy_signal(self, bar_index: int, price: float, label: Optional[str] = None) -> None:
        """Buy signal"""
    def sell_signal(self, bar_index: int, price: float, label: Optional[str] = None) -> None:
        """Sell signal"""
    def entry_signal(self, bar_index: int, price: float, label: Optional[str] = None) -> None:
        """Entry signal"""
    def exit_signal(self, bar_index: int, price: float, label: Optional[str] = None) -> None:
        """Exit signal"""
    def take_profit_signal(self, bar_index: int, price: float, label: Optional[str] = None) -> None:
        """Take profit signal"""
    def stop_loss_signal(self, bar_index: int, price: float, label: Optional[str] = None) -> None:
        """Stop loss signal"""
    def custom_signal(self, bar_index: int, price: float, label: str) -> None:
        """Custom signal"""
    def render_svg(self) -> str:
        """Render chart to SVG string"""
    def indicators(self) -> List[IndicatorView]:
        """The chart's indicators in order, as dicts (values copied into float64 arrays)"""
    def render_png(self, scale: float = 1.0) -> bytes:
        """Render chart to PNG bytes, scale times the chart's size (needs mirovak-canvas[png])"""
    def save(self, path: Union[str, os.PathLike[str]], scale: float = 1.0) -> None:
        """Write the chart to path as SVG or PNG, chosen by the suffix .svg or .png"""

    # Indicator methods.
    def sma(self, period: int, color: str) -> None:
        """Simple Moving Average"""
    def ema(self, period: int, color: str) -> None:
        """Exponential Moving Average"""
    def wma(self, period: int, color: str) -> None:
        """Weighted Moving Average"""
    def dema(self, period: int, color: str) -> None:
        """Double Exponential Moving Average"""
    def tema(self, period: int, color: str) -> None:
        """Triple Exponential Moving Average"""
    def trima(self, period: int, color: str) -> None:
        """Triangular Moving Average"""
    def zlema(self, period: int, color: str) -> None:
        """Zero Lag EMA"""
    def hma(self, period: int, color: str) -> None:
        """Hull Moving Average"""
    def kama(self, period: int, color: str) -> None:
        """Kaufman Adaptive Moving Average"""
    def mcginley(self, period: int, color: str) -> None:
        """McGinley Dynamic"""
    def linear_regression(self, period: int, color: str) -> None:
        """Linear Regression"""
    def rsi(self, period: int) -> None:
        """Relative Strength Index"""
    def macd(self, fast: int, slow: int, signal: int) -> None:
        """MACD"""
    def macd_default(self) -> None:
        """MACD with default settings (12, 26, 9)"""
    def stochastic(self, k: int, d: int) -> None:
        """Stochastic Oscillator"""
    def stoch_rsi(self, period: int) -> None:
        """Stochastic RSI"""
    def williams_r(self, period: int) -> None:
        """Williams %R"""
    def cci(self, period: int) -> None:
        """Commodity Channel Index"""
    def cmo(self, period: int) -> None:
        """Chande Momentum Oscillator"""
    def roc(self, period: int) -> None:
        """Rate of Change"""
    def momentum(self, period: int) -> None:
        """Momentum"""
    def tsi(self, r: int, s: int) -> None:
        """True Strength Index"""
    def trix(self, period: int) -> None:
        """TRIX"""
    def fisher_transform(self, period: int) -> None:
        """Fisher Transform"""
    def pgo(self, period: int) -> None:
        """Pretty Good Oscillator"""
    def dpo(self, period: int) -> None:
        """Detrended Price Oscillator"""
    def rvi(self, period: int) -> None:
        """Relative Vigor Index"""
    def elder_ray(self, period: int) -> None:
        """Elder Ray"""
    def awesome_oscillator(self) -> None:
        """Awesome Oscillator"""
    def accelerator_oscillator(self) -> None:
        """Accelerator Oscillator"""
    def ultimate_oscillator(self) -> None:
        """Ultimate Oscillator"""
    def connors_rsi(self) -> None:
        """Connors RSI"""
    def smi_ergodic(self) -> None:
        """SMI Ergodic"""
    def schaff_trend_cycle(self) -> None:
        """Schaff Trend Cycle"""
    def kst(self) -> None:
        """Know Sure Thing"""
    def coppock_curve(self) -> None:
        """Coppock Curve"""
    def balance_of_power(self) -> None:
        """Balance of Power"""
    def bollinger(self, period: int, multiplier: float) -> None:
        """Bollinger Bands"""
    def bollinger_filled(self, period: int) -> None:
        """Bollinger Bands with filled cloud"""
    def keltner(self, period: int) -> None:
        """Keltner Channel"""
    def donchian(self, period: int) -> None:
        """Donchian Channel"""
    def envelopes(self, period: int, percent: float) -> None:
        """Envelopes"""
    def atr_bands(self, period: int, multiplier: float) -> None:
        """ATR Bands"""
    def price_channel(self, period: int) -> None:
        """Price Channel"""
    def supertrend(self, period: int, multiplier: float) -> None:
        """Supertrend"""
    def zigzag(self, deviation: float) -> None:
        """ZigZag"""
    def psar(self) -> None:
        """Parabolic SAR"""
    def ichimoku(self) -> None:
        """Ichimoku Cloud"""
    def pivot_points(self) -> None:
        """Pivot Points"""
    def chande_kroll_stop(self) -> None:
        """Chande Kroll Stop"""
    def obv(self) -> None:
        """On Balance Volume"""
    def ad_line(self) -> None:
        """Accumulation/Distribution Line"""
    def vpt(self) -> None:
        """Volume Price Trend"""
    def nvi(self) -> None:
        """Negative Volume Index"""
    def pvi(self) -> None:
        """Positive Volume Index"""
    def vwap(self) -> None:
        """VWAP"""
    def chaikin_oscillator(self) -> None:
        """Chaikin Oscillator"""
    def cmf(self, period: int) -> None:
        """Chaikin Money Flow"""
    def mfi(self, period: int) -> None:
        """Money Flow Index"""
    def eom(self, period: int) -> None:
        """Ease of Movement"""
    def force_index(self, period: int) -> None:
        """Force Index"""
    def adx(self, period: int) -> None:
        """Average Directional Index"""
    def aroon(self, period: int) -> None:
        """Aroon"""
    def aroon_oscillator(self, period: int) -> None:
        """Aroon Oscillator"""
    def vortex(self, period: int) -> None:
        """Vortex Indicator"""
    def choppiness(self, period: int) -> None:
        """Choppiness Index"""
    def qstick(self, period: int) -> None:
        """QStick"""
    def linear_regression_slope(self, period: int) -> None:
        """Linear Regression Slope"""
    def atr(self, period: int) -> None:
        """Average True Range"""
    def stddev(self, period: int) -> None:
        """Standard Deviation"""
    def historical_volatility(self, period: int) -> None:
        """Historical Volatility"""
    def ulcer_index(self, period: int) -> None:
        """Ulcer Index"""
    def mass_index(self) -> None:
        """Mass Index"""

    # Drawing-tool methods: each records one drawing, created when the chart renders.
    def abcd_pattern(self, points: Points) -> None:
        """ABCD Pattern"""
    def anchored_text(self, p1: Point, p2: Point, content: str) -> None:
        """Anchored text"""
    def anchored_volume_profile(self, p1: Point, p2: Point) -> None:
        """Anchored volume profile"""
    def anchored_vwap(self, position: Point) -> None:
        """Anchored VWAP"""
    def arc(self, p1: Point, p2: Point, p3: Point) -> None:
        """Arc"""
    def arrow_down(self, position: Point) -> None:
        """Arrow down"""
    def arrow_line(self, p1: Point, p2: Point) -> None:
        """Arrow line"""
    def arrow_marker(self, p1: Point, p2: Point) -> None:
        """Arrow marker"""
    def arrow_up(self, position: Point) -> None:
        """Arrow up"""
    def bars_pattern(self, p1: Point, p2: Point) -> None:
        """Bars pattern"""
    def brush(self, points: Points) -> None:
        """Brush"""
    def callout(self, position: Point, content: str) -> None:
        """Callout"""
    def circle(self, center: Point, edge: Point) -> None:
        """Circle"""
    def comment(self, position: Point, content: str) -> None:
        """Comment"""
    def cross_line(self, position: Point) -> None:
        """Cross line at position"""
    def curve(self, points: Points) -> None:
        """Curve"""
    def cycle_lines(self, p1: Point, p2: Point) -> None:
        """Cycle lines"""
    def cypher_pattern(self, points: Points) -> None:
        """Cypher Pattern"""
    def date_range(self, p1: Point, p2: Point) -> None:
        """Date range"""
    def disjoint_channel(self, points: Points) -> None:
        """Disjoint channel"""
    def double_curve(self, points: Points) -> None:
        """Double curve"""
    def elliott_correction(self, points: Points) -> None:
        """Elliott Correction Wave"""
    def elliott_double_combo(self, points: Points) -> None:
        """Elliott Double Combo"""
    def elliott_impulse(self, points: Points) -> None:
        """Elliott Impulse Wave"""
    def elliott_triangle(self, points: Points) -> None:
        """Elliott Triangle"""
    def elliott_triple_combo(self, points: Points) -> None:
        """Elliott Triple Combo"""
    def ellipse(self, center: Point, edge: Point) -> None:
        """Ellipse"""
    def extended_line(self, p1: Point, p2: Point) -> None:
        """Extended line (infinite in both directions)"""
    def fib_arcs(self, p1: Point, p2: Point) -> None:
        """Fibonacci arcs"""
    def fib_channel(self, p1: Point, p2: Point, p3: Point) -> None:
        """Fibonacci channel"""
    def fib_circles(self, p1: Point, p2: Point) -> None:
        """Fibonacci circles"""
    def fib_extension(self, p1: Point, p2: Point, p3: Point) -> None:
        """Fibonacci extension"""
    def fib_fan(self, p1: Point, p2: Point) -> None:
        """Fibonacci fan"""
    def fib_retracement(self, p1: Point, p2: Point) -> None:
        """Fibonacci retracement"""
    def fib_speed_resistance(self, p1: Point, p2: Point) -> None:
        """Fibonacci speed/resistance"""
    def fib_spiral(self, p1: Point, p2: Point) -> None:
        """Fibonacci spiral"""
    def fib_time_zones(self, p1: Point, p2: Point) -> None:
        """Fibonacci time zones"""
    def fib_trend_time(self, p1: Point, p2: Point, p3: Point) -> None:
        """Fibonacci trend time"""
    def fib_wedge(self, p1: Point, p2: Point) -> None:
        """Fibonacci wedge"""
    def fixed_volume_profile(self, p1: Point, p2: Point) -> None:
        """Fixed volume profile"""
    def flag(self, position: Point) -> None:
        """Flag"""
    def flat_top_bottom(self, p1: Point, p2: Point, p3: Point) -> None:
        """Flat top/bottom channel"""
    def forecast(self, p1: Point, p2: Point) -> None:
        """Forecast"""
    def gann_box(self, p1: Point, p2: Point) -> None:
        """Gann Box"""
    def gann_fan(self, p1: Point, p2: Point) -> None:
        """Gann Fan"""
    def gann_square(self, p1: Point, p2: Point) -> None:
        """Gann Square"""
    def gann_square_fixed(self, p1: Point, p2: Point) -> None:
        """Gann Square Fixed"""
    def head_shoulders(self, points: Points) -> None:
        """Head and Shoulders"""
    def highlighter(self, points: Points) -> None:
        """Highlighter"""
    def horizontal_line(self, price: float) -> None:
        """Horizontal line at price level"""
    def horizontal_ray(self, p1: Point, p2: Point) -> None:
        """Horizontal ray"""
    def info_line(self, p1: Point, p2: Point) -> None:
        """Info line with measurements"""
    def inside_pitchfork(self, p1: Point, p2: Point, p3: Point) -> None:
        """Inside Pitchfork"""
    def long_position(self, entry: Point, tp: Point, sl: Point) -> None:
        """Long position"""
    def modified_schiff(self, p1: Point, p2: Point, p3: Point) -> None:
        """Modified Schiff Pitchfork"""
    def note(self, position: Point, content: str) -> None:
        """Note"""
    def parallel_channel(self, p1: Point, p2: Point, p3: Point) -> None:
        """Parallel channel"""
    def path(self, points: Points) -> None:
        """Path (closed polygon)"""
    def pitchfork(self, p1: Point, p2: Point, p3: Point) -> None:
        """Pitchfork"""
    def polyline(self, points: Points) -> None:
        """Polyline"""
    def price_date_range(self, p1: Point, p2: Point) -> None:
        """Price and date range"""
    def price_label(self, position: Point) -> None:
        """Price label"""
    def price_note(self, position: Point, content: str) -> None:
        """Price note"""
    def price_projection(self, p1: Point, p2: Point, p3: Point) -> None:
        """Price projection"""
    def price_range(self, p1: Point, p2: Point) -> None:
        """Price range"""
    def projection(self, p1: Point, p2: Point) -> None:
        """Projection"""
    def ray(self, p1: Point, p2: Point) -> None:
        """Ray from p1 through p2"""
    def rectangle(self, p1: Point, p2: Point) -> None:
        """Rectangle"""
    def regression_trend(self, p1: Point, p2: Point) -> None:
        """Regression trend channel"""
    def rotated_rectangle(self, p1: Point, p2: Point, p3: Point) -> None:
        """Rotated rectangle"""
    def schiff_pitchfork(self, p1: Point, p2: Point, p3: Point) -> None:
        """Schiff Pitchfork"""
    def short_position(self, entry: Point, tp: Point, sl: Point) -> None:
        """Short position"""
    def sign(self, position: Point) -> None:
        """Sign"""
    def signpost(self, position: Point, content: str) -> None:
        """Signpost"""
    def sine_wave(self, p1: Point, p2: Point) -> None:
        """Sine wave"""
    def table(self, position: Point) -> None:
        """Table"""
    def text(self, position: Point, content: str) -> None:
        """Text annotation"""
    def three_drives(self, points: Points) -> None:
        """Three Drives"""
    def time_cycles(self, p1: Point, p2: Point) -> None:
        """Time cycles"""
    def trend_angle(self, p1: Point, p2: Point) -> None:
        """Trend angle"""
    def trend_line(self, start: Point, end: Point) -> None:
        """Trend line between two points"""
    def triangle(self, p1: Point, p2: Point, p3: Point) -> None:
        """Triangle"""
    def triangle_pattern(self, p1: Point, p2: Point, p3: Point) -> None:
        """Triangle Pattern"""
    def vertical_line(self, bar_index: float) -> None:
        """Vertical line at bar index"""
    def xabcd_pattern(self, points: Points) -> None:
        """XABCD Pattern"""

    # Drawings as a whole.
    def draw(self, type_id: str, points: Points, *, pane: Optional[int] = None, **options: Any) -> None:
        """Place a drawing tool of any registered type (see the docstring for the options)."""
    def drawings_json(self) -> str:
        """All drawings as a JSON array of the tools' JSON"""
    def load_drawings(self, text: str) -> None:
        """Append the drawings of a JSON array (as drawings_json writes)"""

class Viewport:
    def __init__(self, width: float, height: float) -> None: ...
    @property
    def chart_width(self) -> float: ...
    @property
    def chart_height(self) -> float: ...
    @property
    def bar_width(self) -> float: ...
    def set_size(self, width: float, height: float) -> None: ...
    def set_bar_count(self, count: int) -> None: ...
    def scroll_to_end(self) -> None: ...
    def scroll_to_start(self) -> None: ...

class Theme:
    @staticmethod
    def dark() -> Theme: ...
    @staticmethod
    def light() -> Theme: ...
    @property
    def bg_color(self) -> str: ...
    @property
    def text_color(self) -> str: ...
    @property
    def grid_color(self) -> str: ...
    @property
    def candle_up(self) -> str: ...
    @property
    def candle_down(self) -> str: ...

class UITheme:
    @staticmethod
    def dark() -> UITheme:
        """Create dark theme (deep navy background, soft grey text)"""
    @staticmethod
    def light() -> UITheme:
        """Create light theme"""
    @staticmethod
    def high_contrast() -> UITheme:
        """Create high contrast theme (accessibility)"""
    @staticmethod
    def cyberpunk() -> UITheme:
        """Create cyberpunk/neon theme"""
    @property
    def name(self) -> str: ...
    @property
    def background(self) -> str: ...
    @property
    def grid_line(self) -> str: ...
    @property
    def scale_bg(self) -> str: ...
    @property
    def scale_text(self) -> str: ...
    @property
    def crosshair_line(self) -> str: ...
    @property
    def candle_up_body(self) -> str: ...
    @property
    def candle_down_body(self) -> str: ...
    @property
    def line_color(self) -> str: ...
    @property
    def ma_fast(self) -> str: ...
    @property
    def ma_slow(self) -> str: ...
    @property
    def toolbar_bg(self) -> str: ...
    @property
    def text_primary(self) -> str: ...
    @property
    def accent(self) -> str: ...
    @property
    def success(self) -> str: ...
    @property
    def danger(self) -> str: ...

class RuntimeTheme:
    @staticmethod
    def from_preset(name: str) -> RuntimeTheme:
        """Create from preset name: \"dark\", \"light\", \"high_contrast\", \"cyberpunk\""""
    @staticmethod
    def dark() -> RuntimeTheme:
        """Create dark theme"""
    @staticmethod
    def light() -> RuntimeTheme:
        """Create light theme"""
    @staticmethod
    def high_contrast() -> RuntimeTheme:
        """Create high contrast theme"""
    @staticmethod
    def cyberpunk() -> RuntimeTheme:
        """Create cyberpunk theme"""
    @staticmethod
    def presets() -> list[str]:
        """Get available preset names"""
    @staticmethod
    def from_json(json: str) -> Optional[RuntimeTheme]:
        """Deserialize from JSON string"""
    def to_json(self) -> str:
        """Serialize to JSON string"""
    def to_json_pretty(self) -> str:
        """Serialize to pretty JSON string"""
    @property
    def name(self) -> str: ...
    @name.setter
    def name(self, color: str) -> None: ...
    @property
    def background(self) -> str: ...
    @background.setter
    def background(self, color: str) -> None: ...
    @property
    def grid_line(self) -> str: ...
    @grid_line.setter
    def grid_line(self, color: str) -> None: ...
    @property
    def scale_bg(self) -> str: ...
    @scale_bg.setter
    def scale_bg(self, color: str) -> None: ...
    @property
    def scale_text(self) -> str: ...
    @scale_text.setter
    def scale_text(self, color: str) -> None: ...
    @property
    def crosshair_line(self) -> str: ...
    @crosshair_line.setter
    def crosshair_line(self, color: str) -> None: ...
    @property
    def candle_up_body(self) -> str: ...
    @candle_up_body.setter
    def candle_up_body(self, color: str) -> None: ...
    @property
    def candle_down_body(self) -> str: ...
    @candle_down_body.setter
    def candle_down_body(self, color: str) -> None: ...
    @property
    def line_color(self) -> str: ...
    @line_color.setter
    def line_color(self, color: str) -> None: ...
    @property
    def ma_fast(self) -> str: ...
    @ma_fast.setter
    def ma_fast(self, color: str) -> None: ...
    @property
    def ma_slow(self) -> str: ...
    @ma_slow.setter
    def ma_slow(self, color: str) -> None: ...
    @property
    def toolbar_bg(self) -> str: ...
    @toolbar_bg.setter
    def toolbar_bg(self, color: str) -> None: ...
    @property
    def text_primary(self) -> str: ...
    @text_primary.setter
    def text_primary(self, color: str) -> None: ...
    @property
    def accent(self) -> str: ...
    @accent.setter
    def accent(self, color: str) -> None: ...
    @property
    def success(self) -> str: ...
    @success.setter
    def success(self, color: str) -> None: ...
    @property
    def danger(self) -> str: ...
    @danger.setter
    def danger(self, color: str) -> None: ...

class ChartConfig:
    def __init__(self) -> None: ...
